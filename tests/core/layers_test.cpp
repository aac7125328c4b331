// The build refuses an include that goes up a layer: tools/check-layers
// (run by every build) on a small tree of each kind of fault.
#include <cstdlib>
#include <filesystem>
#include <span>

#include "CoreSupport.h"

namespace {

struct Case {
    const char* file;
    const char* include;
    bool allowed;
};

int CheckLayers(const std::string& tree)
{
    const std::string command = std::string("'") + VELMORA_SOURCE_DIR "/tools/check-layers' '" + tree + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each case alone in a tree of the layers' folders.
void ExpectChecked(const std::string& folder, std::span<const Case> cases)
{
    for (const Case& c : cases) {
        const std::filesystem::path tree = std::filesystem::path(folder) / "tree";
        std::filesystem::remove_all(tree);
        for (const char* layer : {"res", "platform/io", "platform/ui", "diary", "report", "app"})
            std::filesystem::create_directories(tree / layer);
        std::filesystem::create_directories((tree / c.file).parent_path());
        WriteBytes((tree / c.file).string(), std::string(c.include) + "\n");
        EXPECT_EQ(CheckLayers(tree.string()), c.allowed ? 0 : 1) << c.file << ": " << c.include;
    }
}

}  // namespace

class LayersTest : public CoreFolderTest {};

TEST_F(LayersTest, AnIncludeAboveItsLayerFailsTheBuild)
{
    const Case cases[] = {
        {"diary/Store.cpp", "#include \"platform/io/AtomicFile.h\"", true},
        {"app/Dlg.cpp", "#include \"platform/ui/CDialog.h\"", true},
        {"diary/Store.cpp", "#include \"app/DiaryDlg.h\"", false},
        {"diary/Store.cpp", "#include \"platform/ui/ListView.h\"", false},
        {"report/Page.cpp", "#include \"app/WebAddresses.h\"", false},
        {"platform/io/File.cpp", "#include \"diary/DiaryStore.h\"", false},
        {"platform/io/File.cpp", "#include <QString>", false},
        {"diary/Store.cpp", "#include \"DiaryStore.h\"", false},
        {"diary/Store.cpp", "#include \"../app/DiaryDlg.h\"", false},
        // The resources are the window's: the diary and the report never see them.
        {"diary/Store.cpp", "#include \"res/Resources.h\"", false},
        {"report/Page.cpp", "#include \"res/resource.h\"", false},
        // The report stands beside the diary, on platform/io alone.
        {"report/Page.cpp", "#include \"platform/io/CString.h\"", true},
        {"report/Page.cpp", "#include \"diary/DiaryRows.h\"", false},
        // Every spelling the compiler takes: angle brackets, spaces after the '#'.
        {"diary/Store.cpp", "#include <platform/io/AtomicFile.h>", true},
        {"diary/Store.cpp", "#include <app/DiaryDlg.h>", false},
        {"report/Page.cpp", "#include <diary/DiaryRows.h>", false},
        {"diary/Store.cpp", "# include \"platform/io/AtomicFile.h\"", true},
        {"diary/Store.cpp", "# include \"app/DiaryDlg.h\"", false},
        {"diary/Store.cpp", "#  include \"platform/ui/ListView.h\"", false},
        {"diary/Store.cpp", "#\tinclude <app/DiaryDlg.h>", false},
        {"diary/Store.cpp", "  #  include  \"DiaryStore.h\"", false},
        {"platform/io/File.cpp", "# include <QString>", false},
    };
    ExpectChecked(Path(), cases);
}

TEST_F(LayersTest, TheListsRowsStayInsidePlatformUi)
{
    const Case cases[] = {
        {"platform/ui/CListCtrl.cpp", "#include \"platform/ui/ListModel.h\"", true},
        {"platform/ui/ListView.h", "#include \"platform/ui/ListModel.h\"", false},
        {"app/Dlg.cpp", "#include \"platform/ui/ListModel.h\"", false},
        {"tests/list_test.cpp", "# include <platform/ui/ListModel.h>", false},
        {"tests/list_test.cpp", "#include \"platform/ui/ListView.h\"", true},
    };
    ExpectChecked(Path(), cases);
}
