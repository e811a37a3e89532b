/*
 * Runs a program with stdin on /dev/null and collects its standard output, standard error and exit
 * code. Both pipes are read in one poll loop until each reaches end of file, and then the child is
 * reaped.
 */
#include "Process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace travo::test {

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args) {
    int outPipe[2], errPipe[2];
    // If a pipe cannot be made, a default ProcessResult is returned and nothing is started.
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        close(outPipe[0]);
        close(errPipe[0]);
        const int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, 0);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(program.c_str(), argv.data()); // a bare name is looked up in PATH
        // This is reached only when execvp fails, so the caller sees exit code 127.
        _exit(127);
    }
    close(outPipe[1]);
    // The parent's write ends must be closed, or read never returns 0 and the loop never ends.
    close(errPipe[1]);
    ProcessResult result;
    std::array<pollfd, 2> fds = {{{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    char buf[65536];
    while (open > 0) {
        // Both pipes are polled together so that a child filling one pipe cannot block while the
        // other is being drained.
        if (poll(fds.data(), fds.size(), -1) < 0) break;
        for (size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace travo::test
