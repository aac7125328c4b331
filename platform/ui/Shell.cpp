#include "platform/ui/Shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QUrl>

#include "platform/ui/ByteCodec.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Translation.h"

namespace {

// In the forked process: runs xdg-open in a session of its own, waits for
// it and writes its exit status (127 when it could not be started) to
// `statusFd`. Only async-signal-safe calls; everything was made before the
// fork.
[[noreturn]] void RunOpener(char* const argv[], int statusFd)
{
    // The program's own handlers would take a signal for the program.
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT, SIGCHLD, SIGPIPE})
        ::signal(signalNumber, SIG_DFL);
    ::setsid();  // a closed terminal or Ctrl+C in it does not reach the opener
    unsigned char code = 127;
    const pid_t opener = ::fork();
    if (opener == 0) {
        ::execvp(argv[0], argv);
        ::_exit(127);
    }
    if (opener > 0) {
        int status = 0;
        pid_t waited;
        do {
            waited = ::waitpid(opener, &status, 0);
        } while (waited < 0 && errno == EINTR);
        code = waited == opener && WIFEXITED(status) ? static_cast<unsigned char>(WEXITSTATUS(status)) : 128;
    }
    [[maybe_unused]] const ssize_t n = ::write(statusFd, &code, 1);
    ::_exit(0);
}

// Once the opener has ended: a box when it could not open `target`.
void WatchOpener(pid_t watcher, int statusFd, const QString& target)
{
    auto* notifier = new QSocketNotifier(statusFd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, watcher, statusFd, target] {
        unsigned char code = 127;
        ssize_t n;
        do {
            n = ::read(statusFd, &code, 1);
        } while (n < 0 && errno == EINTR);
        notifier->setEnabled(false);
        notifier->deleteLater();
        ::close(statusFd);
        while (::waitpid(watcher, nullptr, 0) < 0 && errno == EINTR) {
        }
        if (n == 1 && code == 0)
            return;
        AfxMessageBox(AfxArgs(AfxTr("Shell", "No program was found to open the page:\n\n%1\n\nOpen it with a web browser."),
                              {QStringToBytes(target)}),
                      MB_OK | MB_ICONEXCLAMATION);
    });
}

}  // namespace

int ShellExecute(const CWnd*, const CString& verb, const CString& file, const CString&, const CString& directory,
                 int)
{
    if (!verb.IsEmpty() && verb != CString("open"))
        return 31;  // no association for other verbs
    QString target = BytesToQString(file.view());
    const QUrl url(target);
    const bool isAddress = url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1;
    if (!isAddress) {
        // A bare file name is looked up in the given folder, else the current one.
        QDir base = directory.IsEmpty() ? QDir::current() : QDir(BytesToQString(directory.view()));
        target = QFileInfo(base, target).absoluteFilePath();
    }
    // xdg-open starts the desktop's default handler. It is not waited for:
    // a process of ours waits for it, and tells its exit status through a
    // pipe, so that a failure (no program for the page) can be told while
    // the window goes on. Velmora's end does not stop it.
    std::string program = "xdg-open";
    std::string argument = QStringToBytes(target).str();  // a file's name as its bytes
    char* const argv[] = {program.data(), argument.data(), nullptr};
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return 2;
    const pid_t watcher = ::fork();
    if (watcher == 0)
        RunOpener(argv, fds[1]);
    ::close(fds[1]);
    if (watcher < 0) {
        ::close(fds[0]);
        return 2;
    }
    WatchOpener(watcher, fds[0], target);
    return 42;
}
