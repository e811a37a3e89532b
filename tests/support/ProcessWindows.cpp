/*
 * Runs a program with stdin on NUL and collects its standard output, standard error and exit code.
 * The command line is built from UTF-8 arguments, each widened and quoted in turn. The child
 * inherits only the pipe write ends and NUL. The parent drains standard error on a second thread
 * while it reads standard output itself.
 */
#include "Process.h"

#include <windows.h>

#include <thread>

namespace travo::test {
namespace {

std::wstring Wide(const std::string& utf8) {
    // The first call asks for the length and the second fills the string.
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

// One argument as the C runtime splits a command line again.
std::wstring Quoted(const std::wstring& arg) {
    // A non-empty argument with no space, tab or quote goes through unchanged, while an empty one
    // becomes "".
    if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
    std::wstring q = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, plus one more to escape the quote, so a\"b
        // becomes "a\\\"b".
        q.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        q += c;
    }
    q.append(backslashes * 2, L'\\');
    return q + L"\"";
}

void Drain(HANDLE pipe, std::string& sink) {
    char buf[65536];
    DWORD got = 0;
    while (ReadFile(pipe, buf, sizeof buf, &got, nullptr) && got > 0) sink.append(buf, got);
}

} // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outRead, outWrite, errRead, errWrite;
    if (!CreatePipe(&outRead, &outWrite, &inherit, 0)) return {};
    if (!CreatePipe(&errRead, &errWrite, &inherit, 0)) return {};
    // The read ends are kept out of the child so that end of file arrives when the child exits.
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    HANDLE nul = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                             OPEN_EXISTING, 0, nullptr);

    std::wstring line = Quoted(Wide(program));
    for (const auto& a : args) line += L" " + Quoted(Wide(a));
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = nul;
    start.hStdOutput = outWrite;
    start.hStdError = errWrite;
    PROCESS_INFORMATION child{};
    const bool started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &start, &child);
    // These are closed after CreateProcessW so that the only write ends left open are the child's.
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    CloseHandle(nul);
    ProcessResult result;
    // If the process could not start, exitCode keeps its default and only the pipes are closed.
    if (started) {
        // Reading both pipes at once keeps a full error pipe from stalling the child while
        // standard output is read.
        std::thread err([&] { Drain(errRead, result.err); });
        Drain(outRead, result.out);
        err.join();
        WaitForSingleObject(child.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(child.hProcess, &code);
        result.exitCode = static_cast<int>(code);
        CloseHandle(child.hProcess);
        CloseHandle(child.hThread);
    }
    CloseHandle(outRead);
    CloseHandle(errRead);
    return result;
}

} // namespace travo::test
