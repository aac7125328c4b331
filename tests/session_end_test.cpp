// The end of the session (logout, shutdown, a closed terminal, Ctrl+C, the
// session manager's request) ends Velmora the way Quit does: the diary is
// saved, also with a box or the date dialog open, and a second signal does
// not cut the save short. Each case runs the real dialog in a process of
// its own.
#include <signal.h>

#include <QProcess>

#include "TestSupport.h"

namespace {

const std::string kSaved = DiaryBytes({{"2005-05-05", "unsaved edit", "line one<br>line two"}});

}  // namespace

class SessionEndTest : public FolderTest {};

TEST_F(SessionEndTest, EachWayTheSessionEndsSavesTheRunsEdits)
{
    struct Case {
        const char* name;
        int signal;        // 0: the session manager's request
        const char* open;  // a dialog open at that moment, or ""
        bool twice;
    };
    const Case cases[] = {
        {"SIGTERM", SIGTERM, "", false},
        {"SIGHUP", SIGHUP, "", false},
        {"SIGINT", SIGINT, "", false},
        {"SIGTERM with the About box open", SIGTERM, "about", false},
        {"SIGHUP with the date dialog open", SIGHUP, "select", false},
        {"two SIGTERMs at once", SIGTERM, "", true},
        {"the session manager's request", 0, "", false},
        {"the request with the date dialog open", 0, "select", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove("vl.dat");
        QStringList steps = {"add", "2005-05-05", "unsaved edit", "line one\r\nline two", "run"};
        if (*c.open)
            steps << c.open;
        if (c.signal == 0)
            steps << "request-end";
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(VELMORA_PROBE, steps);
        ASSERT_TRUE(probe.waitForStarted(10000));
        QByteArray output;
        while (!output.contains("READY") && probe.waitForReadyRead(10000))
            output += probe.readAll();
        ASSERT_TRUE(output.contains("READY")) << output.toStdString();
        if (c.signal) {
            ::kill(static_cast<pid_t>(probe.processId()), c.signal);
            if (c.twice)
                ::kill(static_cast<pid_t>(probe.processId()), c.signal);
        }
        ASSERT_TRUE(probe.waitForFinished(20000));
        output += probe.readAll();
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_TRUE(output.contains("ENDED\t1")) << output.toStdString();  // as Quit (IDOK) ends it
        EXPECT_EQ(ReadBytes("vl.dat"), kSaved);
        EXPECT_FALSE(Exists("vl.dat.journal"));
    }
}
