// A one-line question: a small modal box with a prompt and a field, OK and
// Cancel. Tests answer it through a hook, as they answer message boxes.
#pragma once

#include <functional>
#include <optional>

#include "platform/io/CString.h"

class CWnd;

// The text given (as bytes), or nullopt when the user cancels.
std::optional<CString> AfxAskText(CWnd* pOwner, const CString& strCaption, const CString& strPrompt,
                                  const CString& strInitial);

// Answers every question instead of the user while set; returns the hook
// that was set before.
using TextPromptHook =
    std::function<std::optional<CString>(const CString& strCaption, const CString& strPrompt, const CString& strInitial)>;
TextPromptHook AfxSetTextPromptHook(TextPromptHook hook);
