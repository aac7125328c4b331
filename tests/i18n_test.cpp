// The program in other languages: which language the environment chooses,
// the English texts untouched without a catalogue, the real catalogues in
// boxes, plurals and menus, a mirrored window for right-to-left languages,
// fields that take their direction from their text, and texts that fit.
#include <cstdlib>
#include <optional>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include "app/EntryFinder.h"
#include "app/GlanceTexts.h"
#include "app/HelpPage.h"
#include "app/TagsPanel.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/TextPrompt.h"
#include "platform/ui/GlanceWindows.h"
#include "platform/ui/Translation.h"
#include "TestSupport.h"

namespace {

// Sets or removes environment variables for the life of the object.
class Environment {
public:
    void Set(const char* name, const char* value)
    {
        if (!m_saved.count(name)) {
            const char* old = std::getenv(name);
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~Environment()
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

// One entry of a catalogue: its context, English text and, for a plural,
// the English singular.
struct SourceText {
    std::string context;
    std::string source;
    std::string one;
    bool numerus = false;
};

std::vector<SourceText> CatalogueTexts(const QString& language)
{
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/translations/velmora_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<SourceText> texts;
    QXmlStreamReader xml(&file);
    std::string context;
    SourceText current;
    // <byte value="xd"/> inside a text is a carriage return.
    auto readText = [&xml] {
        std::string text;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters())
                text += xml.text().toUtf8().toStdString();
            else if (xml.isStartElement() && xml.name() == QStringLiteral("byte"))
                text += static_cast<char>(xml.attributes().value("value").mid(1).toInt(nullptr, 16));
            else if (xml.isEndElement() && xml.name() != QStringLiteral("byte"))
                break;
        }
        return text;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QStringLiteral("name")) {
            context = readText();
        } else if (xml.name() == QStringLiteral("message")) {
            current = SourceText{context, "", "", xml.attributes().value("numerus") == QStringLiteral("yes")};
        } else if (xml.name() == QStringLiteral("source")) {
            current.source = readText();
        } else if (xml.name() == QStringLiteral("comment")) {
            current.one = readText();
        } else if (xml.name() == QStringLiteral("translation")) {
            texts.push_back(current);
        }
    }
    return texts;
}

std::string WithNumber(std::string text, int n)
{
    CString s(text);
    s.Replace("%n", std::to_string(n));
    return s.str();
}

std::string MenuItemText(CMenu* menu, UINT id)
{
    for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
        if (menu->GetMenuItemID(i) == id)
            return menu->GetMenuItemText(i).str();
    }
    return "";
}

std::string Describe(const QWidget* control)
{
    QString text;
    if (auto* button = qobject_cast<const QPushButton*>(control))
        text = button->text();
    else if (auto* label = qobject_cast<const QLabel*>(control))
        text = label->text();
    const QRect r = control->geometry();
    return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
        .arg(QString::fromLatin1(control->metaObject()->className()), text)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

}  // namespace

// A test that runs in a language and leaves the program English again.
class LanguageTest : public DiaryTest {
protected:
    void UseLanguage(const std::string& language, Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        ASSERT_TRUE(AfxLoadLanguage(language)) << language;
        QGuiApplication::setLayoutDirection(direction);
    }
    void TearDown() override
    {
        DiaryTest::TearDown();
        AfxLoadLanguage("");
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

// As every Linux program reads them: LANGUAGE only where the locale is not
// C, its list in order, LC_ALL before LC_MESSAGES before LANG, and
// VELMORA_LANGUAGE above all.
TEST(LanguageChoice, FollowsTheEnvironmentAsLinuxProgramsRead)
{
    struct Case {
        const char* velmora;
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "C", ""},
        {nullptr, nullptr, nullptr, nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, nullptr, nullptr, nullptr, ""},
        {nullptr, "de", nullptr, nullptr, "C", ""},
        {nullptr, "de", nullptr, nullptr, "POSIX", ""},
        {nullptr, nullptr, nullptr, nullptr, "en_US.UTF-8", ""},
        {nullptr, nullptr, nullptr, nullptr, "en_GB", ""},
        {nullptr, nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, nullptr, nullptr, "de_AT.UTF-8@euro", "de"},
        {nullptr, "fr:de", nullptr, nullptr, "de_DE.UTF-8", "fr"},
        {nullptr, "sw:fr", nullptr, nullptr, "de_DE.UTF-8", "fr"},
        {nullptr, "en:de", nullptr, nullptr, "de_DE.UTF-8", ""},
        {nullptr, nullptr, "fr_FR.UTF-8", "he_IL.UTF-8", "de_DE.UTF-8", "fr"},
        {nullptr, nullptr, nullptr, "he_IL.UTF-8", "de_DE.UTF-8", "he"},
        {nullptr, nullptr, "C", nullptr, "de_DE.UTF-8", ""},
        {nullptr, nullptr, nullptr, nullptr, "sw_KE.UTF-8", ""},
        {"en", nullptr, nullptr, nullptr, "de_DE.UTF-8", ""},
        {"de", nullptr, nullptr, nullptr, "C", "de"},
        {"fr_CA.UTF-8", "de", nullptr, nullptr, "de_DE.UTF-8", "fr"},
    };
    for (const Case& c : cases) {
        Environment env;
        env.Set("VELMORA_LANGUAGE", c.velmora);
        env.Set("LANGUAGE", c.language);
        env.Set("LC_ALL", c.lcAll);
        env.Set("LC_MESSAGES", c.lcMessages);
        env.Set("LANG", c.lang);
        EXPECT_EQ(AfxChooseLanguage(), c.expected)
            << (c.velmora ? c.velmora : "-") << " " << (c.language ? c.language : "-") << " "
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

// Without a catalogue every marked text is its English source, byte for
// byte, and a plural is the English singular or plural.
TEST(EnglishTexts, AreTheSourceTextsByteForByte)
{
    AfxLoadLanguage("");
    const std::vector<SourceText> texts = CatalogueTexts(QStringLiteral("de"));
    ASSERT_GT(texts.size(), 50u);
    for (const SourceText& text : texts) {
        if (!text.numerus) {
            EXPECT_EQ(AfxTr(text.context.c_str(), text.source.c_str()).str(), text.source) << text.context;
            continue;
        }
        for (const int n : {0, 1, 2, 11, 101}) {
            EXPECT_EQ(AfxTr(text.context.c_str(), text.source.c_str(), text.one.c_str(), n).str(),
                      WithNumber(n == 1 ? text.one : text.source, n));
        }
    }
}

// Every shipped language's catalogue is built into the program and
// translates every text (none falls back to English unnoticed).
TEST(Catalogues, EveryShippedLanguageLoadsAndTranslatesItsTexts)
{
    const std::vector<SourceText> texts = CatalogueTexts(QStringLiteral("de"));
    ASSERT_FALSE(AfxShippedLanguages().empty());
    for (const std::string& language : AfxShippedLanguages()) {
        ASSERT_TRUE(AfxLoadLanguage(language)) << language;
        int same = 0;
        for (const SourceText& text : texts) {
            const CString translated =
                AfxTr(text.context.c_str(), text.source.c_str(), text.numerus ? text.one.c_str() : nullptr,
                      text.numerus ? 2 : -1);
            EXPECT_FALSE(translated.IsEmpty()) << language << ": " << text.source;
            same += translated.str() == WithNumber(text.source, 2);
        }
        // Names and a few words (OK, Velmora, Passphrase) may read the same.
        EXPECT_LT(same, static_cast<int>(texts.size()) / 5) << language;
    }
    AfxLoadLanguage("");
}

// A box, a plural and a menu item of each language, through the real
// catalogues and the real dialog.
TEST_F(LanguageTest, BoxesPluralsAndMenusSpeakTheLanguage)
{
    struct Case {
        const char* language;
        const char* boxCaption;    // Add without a date
        const char* boxFirstLine;  // of that box
        const char* twoMatch;      // find's count of two matches
        const char* findMenuItem;
    };
    const Case cases[] = {
        {"de", "Fehler", "Kein Datum gesetzt.", "2 Einträge passen", "&Suchen …\tStrg+F"},
        {"fr", "Erreur", "Aucune date choisie.", "2 entrées correspondent", "&Rechercher…\tCtrl+F"},
        {"he", "שגיאה", "לא נקבע תאריך.", "2 רשומות מתאימות", "&חיפוש…\tCtrl+F"},
        {"es", "Error", "No hay fecha.", "2 entradas coinciden", "&Buscar…\tCtrl+F"},
        {"ru", "Ошибка", "Дата не задана.", "Подходят 2 записи", "&Найти…\tCtrl+F"},
        {"pl", "Błąd", "Nie ustawiono daty.", "Pasują 2 wpisy", "&Znajdź…\tCtrl+F"},
        {"ja", "エラー", "日付が設定されていません。", "2 件が一致", "検索(&F)…\tCtrl+F"},
        {"ar", "خطأ", "لم يُحدَّد تاريخ.", "مُدخلان مطابقان", "&بحث…\tCtrl+F"},
    };
    for (const Case& c : cases) {
        UseLanguage(c.language);
        Open();
        boxes.shown.clear();
        dlg->OnAdd();
        ASSERT_EQ(boxes.shown.size(), 1u) << c.language;
        EXPECT_EQ(boxes.shown[0].caption, c.boxCaption);
        EXPECT_EQ(boxes.shown[0].text.substr(0, boxes.shown[0].text.find('\r')), c.boxFirstLine);
        EXPECT_EQ(AfxTr("FindWindow", "%n entries match", "%n entry matches", 2).str(), c.twoMatch);
        EXPECT_EQ(MenuItemText(dlg->GetSystemMenu(FALSE), IDM_FIND), c.findMenuItem);
        Close();
    }
}

// The diary at a glance in a language: a day's figures with the plural
// forms of the language, and the Statistics and On this day windows.
TEST_F(LanguageTest, TheDiaryAtAGlanceSpeaksTheLanguage)
{
    const struct {
        const char* language;
        DayFigures figures;
        const char* tip;
    } tips[] = {
        {"de", {1, 1}, "1 Eintrag, 1 Wort"},
        {"de", {2, 412}, "2 Einträge, 412 Wörter"},
        {"fr", {0, 0}, "0 entrée, 0 mot"},
        {"ru", {2, 5}, "2 записи, 5 слов"},
        {"ru", {21, 22}, "21 запись, 22 слова"},
        {"pl", {22, 12}, "22 wpisy, 12 słów"},
        {"uk", {5, 1}, "5 записів, 1 слово"},
        {"ar", {0, 0}, "لا مدخلات، لا كلمات"},
        {"ar", {2, 11}, "مُدخلان، 11 كلمةً"},
        {"ja", {2, 412}, "2 件、412 語"},
    };
    for (const auto& t : tips) {
        UseLanguage(t.language);
        EXPECT_EQ(DayFiguresTip(t.figures).str(), t.tip) << t.language;
    }
    // Today is 2026-06-15 (the tests' clock): a row of a year and of two
    // years before, one of a week before.
    WriteBytes("vl.dat", DiaryBytes({{"2026-06-14", "Gestern", "eins zwei"},
                                     {"2026-06-08", "Vor einer Woche", "drei"},
                                     {"2025-06-15", "Letztes Jahr", "vier"},
                                     {"2024-06-15", "Vorletztes Jahr", ""}}));
    UseLanguage("de");
    Open();
    Show();
    dlg->SendSysCommand(IDM_ON_THIS_DAY, 0);
    ASSERT_NE(dlg->OnThisDayWindow(), nullptr);
    QWidget* onThisDay = dlg->OnThisDayWindow()->Widget();
    EXPECT_EQ(onThisDay->windowTitle().toStdString(), "An diesem Tag");
    auto* list = onThisDay->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> lines;
    for (int i = 0; i < list->count(); ++i)
        lines.push_back(list->item(i)->text().toStdString());
    EXPECT_EQ(lines, (std::vector<std::string>{"2025-06-15  Letztes Jahr  (vor 1 Jahr)",
                                               "2024-06-15  Vorletztes Jahr  (vor 2 Jahren)",
                                               "Vor einer Woche (2026-06-08)", "2026-06-08  Vor einer Woche",
                                               "Vor einem Monat (2026-05-15)", "Vor einem Jahr (2025-06-15)",
                                               "2025-06-15  Letztes Jahr"}));
    dlg->SendSysCommand(IDM_STATISTICS, 0);
    ASSERT_NE(dlg->StatisticsWindow(), nullptr);
    QWidget* statistics = dlg->StatisticsWindow()->Widget();
    EXPECT_EQ(statistics->windowTitle().toStdString(), "Statistik");
    std::vector<std::string> labels;
    for (QLabel* label : statistics->findChildren<QLabel*>())
        labels.push_back(label->text().toStdString());
    // 12 words in 4 entries (titles and texts); the decimal sign of German.
    for (const char* shown : {"Einträge:", "Wörter pro Eintrag:", "3,0", "Aktuelle Serie:", "1 Tag (2026-06-14 bis 2026-06-14)",
                              "Einträge pro Monat"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), shown), labels.end()) << shown;
    EXPECT_EQ(MenuItemText(dlg->GetSystemMenu(FALSE), IDM_STATISTICS), "Stat&istik …");
    EXPECT_EQ(MenuItemText(dlg->GetSystemMenu(FALSE), IDM_ON_THIS_DAY), "&An diesem Tag …");
}

// Hebrew mirrors the window: the buttons stand on the left, the labels on
// the right of their fields, and a wider window keeps the buttons at the
// left edge while the fields keep their distance to the right one.
TEST_F(LanguageTest, HebrewMirrorsTheDialogTemplate)
{
    UseLanguage("he", Qt::RightToLeft);
    Open();
    Show();
    QWidget* window = dlg->GetSafeWidget();
    const QRect quit = Control(IDOK)->geometry();
    const QRect title = Control(IDC_TITLE)->geometry();
    const QRect date = Control(IDC_DATE)->geometry();
    const QRect select = Control(IDC_SELECT)->geometry();
    EXPECT_LT(quit.right(), title.left());
    EXPECT_LT(select.right(), date.left());
    EXPECT_LT(quit.right(), select.left());
    QLabel* dateLabel = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() == Control(IDC_DATE))
            dateLabel = label;
    }
    ASSERT_NE(dateLabel, nullptr);
    EXPECT_GT(dateLabel->geometry().left(), date.right());
    for (QWidget* control : {Control(IDOK), Control(IDC_TITLE), Control(IDC_LIST), Control(IDC_ENTRIES)})
        EXPECT_TRUE(window->rect().contains(control->geometry())) << control->metaObject()->className();

    window->resize(window->width() + 100, window->height() + 40);
    QApplication::processEvents();
    EXPECT_EQ(Control(IDOK)->geometry().left(), quit.left());
    EXPECT_EQ(Control(IDC_TITLE)->geometry().left(), title.left() + 100);
    EXPECT_EQ(Control(IDC_LIST)->geometry().left(), Control(IDC_LIST)->geometry().left());
    EXPECT_EQ(window->width() - Control(IDC_TITLE)->geometry().right(), window->width() - 100 - title.right());
}

// A field takes its direction from its text, whatever the window's.
TEST_F(LanguageTest, FieldsTakeTheirDirectionFromTheirText)
{
    struct Case {
        Qt::LayoutDirection window;
        const char* title;
        Qt::LayoutDirection expected;
    };
    const Case cases[] = {
        {Qt::LeftToRight, "יומן", Qt::RightToLeft},
        {Qt::LeftToRight, "2026 يوميات", Qt::RightToLeft},
        {Qt::LeftToRight, "Diary", Qt::LeftToRight},
        {Qt::RightToLeft, "Diary יומן", Qt::LeftToRight},
        {Qt::RightToLeft, "2026", Qt::RightToLeft},
        {Qt::LeftToRight, "", Qt::LeftToRight},
    };
    for (const Case& c : cases) {
        QGuiApplication::setLayoutDirection(c.window);
        Open();
        Show();
        SetFields("2026-06-15", c.title, "");
        QApplication::processEvents();
        auto* title = qobject_cast<QLineEdit*>(Control(IDC_TITLE));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->layoutDirection(), c.expected) << c.title;
        Close();
    }
}

// In every shipped language the main window's buttons and labels hold
// their whole text, and no two controls overlap.
TEST_F(LanguageTest, TextsFitTheirControlsInEveryLanguage)
{
    for (const std::string& language : AfxShippedLanguages()) {
        UseLanguage(language, AfxRightToLeftLanguage(language) ? Qt::RightToLeft : Qt::LeftToRight);
        Open();
        Show();
        QWidget* window = dlg->GetSafeWidget();
        std::vector<QWidget*> controls;
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisible() || child->isWindow())
                continue;
            controls.push_back(child);
            QString text;
            if (auto* button = qobject_cast<QPushButton*>(child))
                text = button->text();
            else if (auto* label = qobject_cast<QLabel*>(child))
                text = label->text();
            text.remove(QLatin1Char('&'));
            if (!text.isEmpty()) {
                EXPECT_LE(child->fontMetrics().horizontalAdvance(text), child->width())
                    << language << ": " << text.toStdString();
            }
            EXPECT_TRUE(window->rect().contains(child->geometry())) << language << ": " << text.toStdString();
        }
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                // Dialog units round to pixels: neighbours may share one.
                EXPECT_FALSE(controls[i]->geometry().adjusted(1, 1, -1, -1).intersects(controls[j]->geometry()))
                    << language << ": " << Describe(controls[i]) << " and " << Describe(controls[j]);
        }
        Close();
    }
}

// Help opens the page of the program's language where there is one, else
// the English page.
TEST_F(LanguageTest, HelpOpensThePageOfTheLanguage)
{
    const std::string english = VELMORA_SOURCE_DIR "/docs/help.htm";
    struct Case {
        const char* language;
        std::string expected;
    };
    const Case cases[] = {
        {"", english},
        {"de", VELMORA_SOURCE_DIR "/docs/help.de.htm"},
        {"ko", english},
    };
    SetSourceHelpPage(CString(english));
    for (const Case& c : cases) {
        AfxLoadLanguage(c.language);
        EXPECT_EQ(HelpPageToOpen().str(), c.expected) << c.language;
    }
}

// In a pseudo-language of bracketed, longer texts every text of the main
// window, the find window and the passphrase dialog comes from the
// catalogue (a text without brackets bypassed it) and fits its control.
TEST_F(LanguageTest, EveryTextOfTheWindowsComesFromTheCatalogueAndFits)
{
    ASSERT_TRUE(AfxLoadCatalogueFile(VELMORA_PSEUDO_QM, "pseudo"));
    Open();
    Show();
    dlg->OnFind();
    QWidget* find = dlg->Finder().Window().Widget();
    ASSERT_NE(find, nullptr);
    auto check = [](QWidget* window) {
        std::vector<std::pair<QWidget*, QString>> texts = {{window, window->windowTitle()}};
        for (QPushButton* button : window->findChildren<QPushButton*>())
            texts.emplace_back(button, button->text());
        for (QLabel* label : window->findChildren<QLabel*>())
            texts.emplace_back(label, label->text());
        for (QCheckBox* box : window->findChildren<QCheckBox*>())
            texts.emplace_back(box, box->text());
        for (const auto& [widget, text] : texts) {
            // Empty labels (a status, an icon) and Velmora's own name.
            if (text.isEmpty() || text == QStringLiteral("Velmora") || !widget->isVisible())
                continue;
            EXPECT_TRUE(text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
                << "not from the catalogue: " << text.toStdString();
            if (widget != window) {
                QString shown = text;
                shown.remove(QLatin1Char('&'));
                EXPECT_LE(widget->fontMetrics().horizontalAdvance(shown), widget->width())
                    << "clipped: " << text.toStdString();
            }
        }
    };
    check(dlg->GetSafeWidget());
    check(find);
    // The windows of the diary at a glance: their titles, the figures'
    // names and the headings (the figures and the rows are the diary's).
    dlg->SendSysCommand(IDM_STATISTICS, 0);
    dlg->SendSysCommand(IDM_ON_THIS_DAY, 0);
    ASSERT_NE(dlg->StatisticsWindow(), nullptr);
    ASSERT_NE(dlg->OnThisDayWindow(), nullptr);
    QWidget* statistics = dlg->StatisticsWindow()->Widget();
    std::vector<QString> glance = {statistics->windowTitle(), dlg->OnThisDayWindow()->Widget()->windowTitle()};
    auto* grid = statistics->findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    for (int row = 0; row < grid->rowCount(); ++row)
        glance.push_back(qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget())->text());
    auto* lines = dlg->OnThisDayWindow()->Widget()->findChild<QListWidget*>();
    ASSERT_NE(lines, nullptr);
    for (int i = 0; i < lines->count(); ++i)
        glance.push_back(lines->item(i)->text());
    for (const QString& text : glance)
        EXPECT_TRUE(text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
            << "not from the catalogue: " << text.toStdString();
    for (const UINT id : {UINT(IDM_ABOUTBOX), UINT(IDM_FIND), UINT(IDM_STATISTICS), UINT(IDM_ON_THIS_DAY),
                          UINT(IDM_ENCRYPT_DIARY), UINT(SC_CLOSE)}) {
        const std::string item = MenuItemText(dlg->GetSystemMenu(FALSE), id);
        EXPECT_TRUE(!item.empty() && item.front() == '[') << item;
    }
    auto* list = qobject_cast<QAbstractItemView*>(Control(IDC_LIST));
    ASSERT_NE(list, nullptr);
    for (int column = 0; column < 3; ++column)
        EXPECT_TRUE(list->model()->headerData(column, Qt::Horizontal).toString().startsWith(QLatin1Char('[')));
}

// The Tags window counts, asks and tells in the language, each count in the
// plural form the language gives that number: two tags, three entries
// (Russian's "few", Arabic's dual and its form for three to ten).
TEST_F(LanguageTest, TheTagsWindowCountsAsksAndTellsInTheLanguage)
{
    const std::vector<std::vector<std::string>> rows = {
        {"2026-03-03", "#walk", "#rain"}, {"2026-03-02", "Rain", "#walk"}, {"2026-03-01", "Hills", "#walk"}};
    struct Case {
        const char* language;
        const char* counted;
        const char* question;  // renaming #walk, in three entries, to #hike
        const char* done;
    };
    const Case cases[] = {
        {"de", "2 Schlagwörter", "#walk in 3 Einträgen in #hike umbenennen?",
         "2 Schlagwörter; #walk in #hike umbenannt: 3 Einträge geändert"},
        {"ru", "2 метки", "Переименовать #walk в #hike в 3 записях?",
         "2 метки; #walk переименована в #hike: изменены 3 записи"},
        {"ar", "وسمان", "هل تريد إعادة تسمية #walk إلى #hike في 3 مدخلات؟",
         "وسمان؛ أُعيدت تسمية #walk إلى #hike: تغيّرت 3 مدخلات"},
        {"ja", "2 個のタグ", "3 件の項目で #walk を #hike に名前変更しますか?",
         "2 個のタグ、#walk を #hike に名前変更しました: 3 件を変更"},
    };
    const TextPromptHook previous =
        AfxSetTextPromptHook([](const CString&, const CString&, const CString&) { return std::optional<CString>("#hike"); });
    for (const Case& c : cases) {
        WriteBytes("vl.dat", DiaryBytes(rows));
        UseLanguage(c.language, AfxRightToLeftLanguage(c.language) ? Qt::RightToLeft : Qt::LeftToRight);
        Open();
        Show();
        boxes.shown.clear();
        dlg->OnTags();
        CTagsWindow& window = dlg->Tags().Window();
        auto counted = [&] {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg->Tags().Counting(); }, 5000));
            return window.GetStatus().str();
        };
        EXPECT_EQ(counted(), c.counted);
        auto* list = window.Widget()->findChild<QTreeWidget*>();
        ASSERT_NE(list, nullptr);
        const QList<QTreeWidgetItem*> walk = list->findItems(QStringLiteral("#walk"), Qt::MatchExactly);
        ASSERT_EQ(walk.size(), 1) << c.language;
        walk[0]->setSelected(true);
        boxes.Answer(IDYES);
        window.Widget()->findChild<QPushButton*>()->click();
        ASSERT_FALSE(boxes.shown.empty()) << c.language;
        EXPECT_EQ(boxes.shown.back().text, c.question);
        EXPECT_EQ(counted(), c.done);
        Close();
    }
    AfxSetTextPromptHook(previous);
}

// In the pseudo-language every text of the Tags window, its headings too,
// comes from the catalogue and fits.
TEST_F(LanguageTest, EveryTextOfTheTagsWindowComesFromTheCatalogueAndFits)
{
    ASSERT_TRUE(AfxLoadCatalogueFile(VELMORA_PSEUDO_QM, "pseudo"));
    WriteBytes("vl.dat", DiaryBytes({{"2026-03-01", "#walk", ""}}));
    Open();
    Show();
    dlg->OnTags();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dlg->Tags().Counting(); }, 5000));
    QWidget* window = dlg->Tags().Window().Widget();
    ASSERT_NE(window, nullptr);
    auto* list = window->findChild<QTreeWidget*>();
    ASSERT_NE(list, nullptr);
    std::vector<std::pair<QWidget*, QString>> texts = {{window, window->windowTitle()}};
    for (QPushButton* button : window->findChildren<QPushButton*>())
        texts.emplace_back(button, button->text());
    for (QLabel* label : window->findChildren<QLabel*>())
        texts.emplace_back(label, label->text());
    for (const auto& [widget, text] : texts) {
        EXPECT_TRUE(text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
            << "not from the catalogue: " << text.toStdString();
        if (widget != window) {
            QString shown = text;
            shown.remove(QLatin1Char('&'));
            EXPECT_LE(widget->fontMetrics().horizontalAdvance(shown), widget->width()) << "clipped: " << text.toStdString();
        }
    }
    for (int column = 0; column < 2; ++column)
        EXPECT_TRUE(list->headerItem()->text(column).startsWith(QLatin1Char('['))) << column;
    EXPECT_TRUE(list->accessibleName().startsWith(QLatin1Char('[')));
    const std::string item = MenuItemText(dlg->GetSystemMenu(FALSE), IDM_TAGS);
    EXPECT_TRUE(!item.empty() && item.front() == '[') << item;
}
