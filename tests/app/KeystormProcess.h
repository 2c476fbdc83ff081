// Starts the built game as its own process (with extra environment), captures what it prints
// and waits for it with a time limit, so app tests see exit codes, messages and signals as a
// user would.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test {

class KeystormProcess {
public:
    struct Result {
        bool exited = false;  // false: killed by a signal or by the time limit
        int code = -1;
        bool timedOut = false;
        std::string out, err;
    };

    // Starts `keystorm args...`; `env` entries ("NAME=value") are added to this process's
    // environment. A `pendingSignal` is sent before the game starts (blocked, so it waits for the
    // game to install its handler): the earliest a signal can come.
    explicit KeystormProcess(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                             int pendingSignal = 0) {
        static int serial = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("ks_app_" + std::to_string(getpid()) + "_" + std::to_string(serial++));
        std::filesystem::create_directories(dir_);
        pid_ = fork();
        if (pid_ == 0) {
            for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
            Redirect((dir_ / "out").c_str(), STDOUT_FILENO);
            Redirect((dir_ / "err").c_str(), STDERR_FILENO);
            if (pendingSignal != 0) {
                sigset_t set;
                sigemptyset(&set);
                sigaddset(&set, pendingSignal);
                sigprocmask(SIG_BLOCK, &set, nullptr);
                raise(pendingSignal);
            }
            std::vector<char*> argv{const_cast<char*>(KS_KEYSTORM_BIN)};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(KS_KEYSTORM_BIN, argv.data());
            _exit(127);
        }
    }
    ~KeystormProcess() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    KeystormProcess(const KeystormProcess&) = delete;
    KeystormProcess& operator=(const KeystormProcess&) = delete;

    // Waits until the game catches `sig` (it has installed its handler); false after `seconds`.
    bool WaitUntilCatching(int sig, double seconds) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
            std::string line;
            while (std::getline(status, line))
                if (line.rfind("SigCgt:", 0) == 0 && (std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1)
                    return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    void Signal(int sig) { kill(pid_, sig); }

    // Waits until a line of `file` holds `fragment`; false after `seconds` or when the game has ended.
    bool WaitForLine(const std::filesystem::path& file, const std::string& fragment, double seconds) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            std::ifstream in(file);
            for (std::string line; std::getline(in, line);)
                if (line.find(fragment) != std::string::npos) return true;
            // Ended (looked at without reaping it, so Wait still sees how).
            siginfo_t info{};
            if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Waits for the game to end; kills it after `seconds`.
    Result Wait(double seconds) {
        Result r;
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        while (true) {
            pid_t done = waitpid(pid_, &status, WNOHANG);
            if (done == pid_) break;
            if (std::chrono::steady_clock::now() >= until) {
                r.timedOut = true;
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        reaped_ = true;
        r.exited = WIFEXITED(status);
        r.code = r.exited ? WEXITSTATUS(status) : -1;
        r.out = Slurp(dir_ / "out");
        r.err = Slurp(dir_ / "err");
        return r;
    }

    // Runs to the end in one call.
    static Result Run(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                      double seconds = 120) {
        KeystormProcess p(args, env);
        return p.Wait(seconds);
    }

private:
    static void Redirect(const char* path, int fd) {
        int f = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (f >= 0) {
            dup2(f, fd);
            close(f);
        }
    }
    static std::string Slurp(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    std::filesystem::path dir_;
    pid_t pid_ = -1;
    bool reaped_ = false;
};

}  // namespace test
