// The fuzzer, run as users run it. Its comparison of two builds, on stand-ins for the two editions,
// tells builds that differ from builds alike, and refuses to call builds alike where nothing ran;
// its trials refuse to run where they cannot be confined; a mistake in its arguments is said.
#include <fcntl.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <regex>
#include <tuple>

#include "support/sandbox.h"
#include "support/tool_runs.h"

namespace zeilwerk {
namespace {

namespace fs = std::filesystem;

constexpr int ALIKE = 0;
constexpr int DIFFERENT = 1;
constexpr int NOT_COMPARED = 2;

struct Ending {
    int exitCode;
    std::string output;  ///< what it says on both its outputs
};

/// Refuses the calls that shut a run into its folder, as a system does to a user who may not.
void ForbidConfinement() {
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_chroot, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_unshare, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
    };
    const sock_fprog filter{.len = std::size(rules), .filter = rules};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
        _exit(EXIT_FAILURE);
    }
}

constexpr uid_t NOBODY = 65534;

/// Root gives up its rights, as for a user who has none.
void BecomeNobody() {
    if (setgroups(0, nullptr) != 0 || setresgid(NOBODY, NOBODY, NOBODY) != 0 ||
        setresuid(NOBODY, NOBODY, NOBODY) != 0) {
        _exit(EXIT_FAILURE);
    }
}

/// Whether a user without rights may make a user namespace here, where root gives them up.
bool NobodyMayConfine() {
    const pid_t child = fork();
    if (child == 0) {
        BecomeNobody();
        _exit(unshare(CLONE_NEWUSER) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

enum class User { AsIs, MayNotConfine, Nobody };

/// A run that takes longer is stopped: a fault may have it go on for the time it was given.
constexpr unsigned PATIENCE_SECONDS = 30;

/// Runs the fuzzer in the current folder, or in `folder`, as this user.
Ending RunFuzzer(const std::vector<std::string>& arguments, User user = User::AsIs,
                 const char* folder = ".") {
    // Where the build lies may be closed to others.
    const fs::path fuzzer = user == User::Nobody ? fs::absolute("../zeilwerk_fuzz") : FUZZER;
    if (user == User::Nobody) {
        fs::copy_file(FUZZER, fuzzer, fs::copy_options::overwrite_existing);
    }
    std::vector<char*> argv{const_cast<char*>(FUZZER)};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int output = open("../output", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        if (user == User::MayNotConfine) {
            ForbidConfinement();
        } else if (user == User::Nobody) {
            BecomeNobody();
        }
        alarm(PATIENCE_SECONDS);
        if (chdir(folder) == 0) {
            execv(fuzzer.c_str(), argv.data());
        }
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ContentsOf("../output")};
}

Ending Compare(const std::string& before, const std::string& after, User user = User::AsIs) {
    return RunFuzzer({"compare", before, after, "0"}, user);
}

/// A folder with these programs in it, under the names of the two editions.
std::string Build(const std::string& name, const fs::path& interactive, const fs::path& macro) {
    fs::create_directory(name);
    fs::copy_file(interactive, fs::path(name) / "zeilwerk");
    fs::copy_file(macro, fs::path(name) / "zeilwmak");
    return name;
}

std::string GoodBuild(const std::string& name) {
    return Build(name, STAND_IN_zeilwerk, STAND_IN_zeilwmak);
}

/// The number of trials it says it compared and found to differ; -1 each where it says none.
std::pair<int, int> Counts(const std::string& output) {
    std::smatch match;
    if (!std::regex_search(output, match, std::regex("compared (\\d+) trials, (\\d+) differed"))) {
        return {-1, -1};
    }
    return {std::stoi(match[1]), std::stoi(match[2])};
}

class Fuzzer : public Sandbox {};

TEST_F(Fuzzer, FindsTheSameBuildAlike) {
    const Ending result = Compare(GoodBuild("one"), GoodBuild("two"));
    EXPECT_EQ(result.exitCode, ALIKE) << result.output;
    const auto [trials, differing] = Counts(result.output);
    EXPECT_GT(trials, 0) << result.output;
    EXPECT_EQ(differing, 0) << result.output;
}

// Every trial differs, more than an exit code can count.
TEST_F(Fuzzer, FindsEditionsSwappedDifferent) {
    const Ending result =
        Compare(GoodBuild("good"), Build("swapped", STAND_IN_zeilwmak, STAND_IN_zeilwerk));
    EXPECT_EQ(result.exitCode, DIFFERENT) << result.output;
    const auto [trials, differing] = Counts(result.output);
    EXPECT_GT(trials, 0) << result.output;
    EXPECT_EQ(differing, trials) << result.output;
}

// A build that differs in one thing only, in its first edition: the runs of that edition differ,
// whichever build comes first, and the report names the difference.
TEST_F(Fuzzer, FindsEachKindOfDifference) {
    const struct {
        std::string build;
        std::string saysAfter;   ///< where it is the later build
        std::string saysBefore;  ///< where it is the earlier one
    } cases[] = {
        {Build("other_screen", STAND_IN_other_screen, STAND_IN_zeilwmak), "(zeilwerk): screen\n",
         "(zeilwerk): screen\n"},
        {Build("other_exit", STAND_IN_other_exit, STAND_IN_zeilwmak), "(zeilwerk): exit 0/3\n",
         "(zeilwerk): exit 3/0\n"},
        {Build("leaving_a_file", STAND_IN_leaving_a_file, STAND_IN_zeilwmak),
         "(zeilwerk): only after: WSORT.$1\n", "(zeilwerk): only before: WSORT.$1\n"},
    };
    const std::string good = GoodBuild("good");
    for (const auto& [build, saysAfter, saysBefore] : cases) {
        for (const auto& [first, second, says] :
             {std::tuple(good, build, saysAfter), std::tuple(build, good, saysBefore)}) {
            const Ending result = Compare(first, second);
            EXPECT_EQ(result.exitCode, DIFFERENT) << result.output;
            EXPECT_NE(result.output.find(says), std::string::npos) << result.output;
            EXPECT_EQ(result.output.find("(zeilwmak):"), std::string::npos) << result.output;
            EXPECT_GT(Counts(result.output).second, 0) << result.output;
        }
    }
}

TEST_F(Fuzzer, StopsWhereARunCannotStart) {
    WriteFile("script.sh", "#!/bin/sh\necho\n");
    fs::permissions("script.sh", fs::perms::owner_all);
    WriteFile("readable", ReadFile(STAND_IN_zeilwerk));  // but not to be run
    const struct {
        std::string after;
        std::string says;
    } cases[] = {
        {"missing", "missing/zeilwerk: there is no such program"},
        {Build("dynamic", STAND_IN_dynamic, STAND_IN_zeilwmak),
         "dynamic/zeilwerk: it is linked dynamically, and a confined run has no loader; link it with -DCMAKE_EXE_LINKER_FLAGS=-static"},
        {Build("script", "script.sh", STAND_IN_zeilwmak),
         "script/zeilwerk: it is no program that runs on its own"},
        {Build("unrunnable", STAND_IN_zeilwerk, "readable"),
         "unrunnable/zeilwmak did not start: it cannot be started in its scratch folder: Permission denied"},
    };
    const std::string good = GoodBuild("good");
    for (const auto& [after, says] : cases) {
        for (const auto& [first, second] : {std::pair(good, after), std::pair(after, good)}) {
            const Ending result = Compare(first, second);
            EXPECT_EQ(result.exitCode, NOT_COMPARED) << result.output;
            EXPECT_NE(result.output.find("cannot compare the builds: "), std::string::npos)
                << result.output;
            EXPECT_NE(result.output.find(says), std::string::npos) << result.output;
            EXPECT_EQ(Counts(result.output).first, -1) << result.output;
        }
    }
}

TEST_F(Fuzzer, StopsWhereARunCannotBeConfined) {
    const std::string good = GoodBuild("good");
    const Ending result = Compare(good, good, User::MayNotConfine);
    EXPECT_EQ(result.exitCode, NOT_COMPARED) << result.output;
    EXPECT_NE(result.output.find("good/zeilwerk did not start: it cannot be confined to its "
                                 "scratch folder, which takes root or user namespaces"),
              std::string::npos)
        << result.output;
    EXPECT_EQ(Counts(result.output).first, -1) << result.output;
}

// Without root, each run is confined in a user namespace of its own, where the system allows one.
TEST_F(Fuzzer, ConfinesWithoutRoot) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the other tests of the comparison run without root already";
    }
    fs::permissions("..", fs::perms::others_exec, fs::perm_options::add);
    ASSERT_EQ(chown(".", NOBODY, NOBODY), 0);
    const Ending result = Compare(
        GoodBuild("good"), Build("swapped", STAND_IN_zeilwmak, STAND_IN_zeilwerk), User::Nobody);
    if (NobodyMayConfine()) {
        EXPECT_EQ(result.exitCode, DIFFERENT) << result.output;
        const auto [trials, differing] = Counts(result.output);
        EXPECT_GT(trials, 0) << result.output;
        EXPECT_EQ(differing, trials) << result.output;
    } else {
        EXPECT_EQ(result.exitCode, NOT_COMPARED) << result.output;
        EXPECT_NE(result.output.find("which takes root or user namespaces"), std::string::npos)
            << result.output;
    }
}

// A trial that cannot be confined does not run at all: it might harm what lies beyond its folder.
TEST_F(Fuzzer, FuzzesOnlyConfined) {
    for (const char* const target : {"macros", "keys"}) {
        const Ending result = RunFuzzer({target, "0"}, User::MayNotConfine);
        EXPECT_EQ(result.exitCode, EXIT_FAILURE) << result.output;
        EXPECT_NE(
            result.output.find(": not run: it needs root or user namespaces to confine itself"),
            std::string::npos)
            << result.output;
    }
}

// A mistake in the arguments, or a folder where it cannot work, is said, and never reads as a
// result: as builds alike or different, or trials with or without faults. The largest numbers
// allowed pass, to the next obstacle.
TEST_F(Fuzzer, SaysWhatIsWrongWithItsArguments) {
    const std::string good = fs::absolute(GoodBuild("good"));
    const std::string seconds = "zeilwerk_fuzz: SECONDS must be a whole number from 0 to 999999999";
    const std::string seed =
        "zeilwerk_fuzz: FIRST_SEED must be a whole number from 0 to 4294967295";
    const struct {
        std::vector<std::string> arguments;
        std::string says;
        const char* folder = ".";
    } cases[] = {
        {{}, "zeilwerk_fuzz: say what to do\nusage: "},
        {{"sort", "5"}, "zeilwerk_fuzz: no such mode: sort\nusage: "},
        {{"compare", good, good}, "zeilwerk_fuzz: wrong number of arguments for compare\nusage: "},
        {{"compare", good, good, "0", "1", "2"},
         "zeilwerk_fuzz: wrong number of arguments for compare"},
        {{"keys"}, "zeilwerk_fuzz: wrong number of arguments for keys"},
        {{"macros", "0", "1", "2"}, "zeilwerk_fuzz: wrong number of arguments for macros"},
        {{"compare", good, good, "abc"}, seconds + ", not \"abc\"\nusage: "},
        {{"compare", good, good, "99999999999"}, seconds + ", not \"99999999999\""},
        {{"keys", "99999999999999999999999"}, seconds + ", not \"99999999999999999999999\""},
        {{"keys", "-1"}, seconds + ", not \"-1\""},
        {{"macros", "5s"}, seconds + ", not \"5s\""},
        {{"keys", ""}, seconds + ", not \"\""},
        {{"compare", good, "missing", "999999999"}, "/missing/zeilwerk: there is no such program"},
        {{"compare", good, good, "0", "x"}, seed + ", not \"x\""},
        {{"keys", "0", "4294967296"}, seed + ", not \"4294967296\""},
        {{"compare", good, good, "0"},
         "zeilwerk_fuzz: filesystem error: cannot create directories",
         "/proc"},
        {{"compare", good, good, "0"}, " [/proc/compare-builds/before]\n", "/proc"},
        {{"keys", "0"}, " [/proc/fuzz-keys-1]\n", "/proc"},
        {{"macros", "0", "4294967295"}, " [/proc/fuzz-macros-4294967295]\n", "/proc"},
    };
    for (const auto& [arguments, says, folder] : cases) {
        const Ending result = RunFuzzer(arguments, User::AsIs, folder);
        EXPECT_EQ(result.exitCode, NOT_COMPARED) << result.output;
        EXPECT_NE(result.output.find(says), std::string::npos) << says << '\n' << result.output;
        EXPECT_EQ(Counts(result.output).first, -1) << result.output;
    }
}

}  // namespace
}  // namespace zeilwerk
