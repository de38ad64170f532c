// halvane_autoplay: plays whole runs headless, by pointer input alone, and reports them.
//   halvane_autoplay [--runs N] [--seed S] [--jobs J] [--tutorial] [--limit SECONDS] [--verbose]
// Run i plays seed S + i; J processes share the runs. A line per run, then the summary, whose last line
// reads "runs N won W lost L stuck S failures F cleared-level-1 C". Exit 1 on an invariant failure or a
// stuck run, 2 on a bad argument.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <iostream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "AutoPlay.h"
#include "RunSummary.h"
#include "engine/platform/CommandLine.h"

namespace {

struct Arguments {
  int runs = 1;
  uint32_t seed = 1;
  int jobs = 1;
  // Settings common to all runs; OptionsOfRun puts each run's own seed into a copy.
  autoplay::RunOptions run;
};

constexpr const char* kUsage =
    "usage: halvane_autoplay [--runs N] [--seed S] [--jobs J] [--tutorial] [--limit SECONDS] [--verbose]\n";

// The whole text has to be the number: "12x" and an empty text are refused, as is a value too
// large for the type. With an unsigned type a minus sign is refused too.
template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool Parse(std::span<const std::string_view> words, Arguments& arguments) {
  engine::CommandLine line(words);
  while (line.Next()) {
    const std::string_view option = line.Option();
    if (option == "--tutorial") {
      arguments.run.tutorial = true;
      continue;
    }
    if (option == "--verbose") {
      arguments.run.verbose = true;
      continue;
    }
    const auto value = line.Value();
    // Each test below starts with ok, so a missing value is never dereferenced.
    bool ok = value.has_value();
    if (option == "--runs") {
      ok = ok && ReadNumber(*value, arguments.runs) && arguments.runs > 0;
    } else if (option == "--seed") {
      // Zero is accepted here, unlike for the other numbers.
      ok = ok && ReadNumber(*value, arguments.seed);
    } else if (option == "--jobs") {
      ok = ok && ReadNumber(*value, arguments.jobs) && arguments.jobs > 0;
    } else if (option == "--limit") {
      ok = ok && ReadNumber(*value, arguments.run.limitSeconds) && arguments.run.limitSeconds > 0;
    } else {
      std::cerr << "halvane_autoplay: unknown option " << option << "\n";
      return false;
    }
    if (!ok) {
      std::cerr << "halvane_autoplay: " << option << " needs a positive number\n";
      return false;
    }
  }
  return true;
}

autoplay::RunOptions OptionsOfRun(const Arguments& arguments, int index) {
  autoplay::RunOptions options = arguments.run;
  // The sum is unsigned and wraps: seed 4294967295 with index 1 gives 0. InOrder counts on in the
  // same type and so follows the wrap.
  options.seed = arguments.seed + static_cast<uint32_t>(index);
  return options;
}

// Prints the reports in seed order as they come in, whatever process played them.
class InOrder {
 public:
  // first has to be the seed of run 0, as nothing is printed until that report arrives. The
  // summary is held by reference and has to outlive this object.
  InOrder(autoplay::RunSummary& summary, uint32_t first) : summary_(summary), next_(first) {}
  void Add(const autoplay::RunReport& report) {
    waiting_[report.seed] = report;
    // Prints as far as the seeds run without a gap: starting at 5, a report for 6 waits, and the
    // one for 5 then releases both. A seed that never arrives would hold back all later ones.
    for (auto at = waiting_.find(next_); at != waiting_.end(); at = waiting_.find(next_)) {
      std::cout << autoplay::RunLine(at->second) << std::endl;
      summary_.Add(at->second);
      waiting_.erase(at);
      ++next_;
    }
  }

 private:
  autoplay::RunSummary& summary_;
  uint32_t next_;
  std::map<uint32_t, autoplay::RunReport> waiting_;
};

void PlayInProcess(const Arguments& arguments, InOrder& order) {
  for (int i = 0; i < arguments.runs; ++i) order.Add(autoplay::PlayRun(OptionsOfRun(arguments, i)));
}

// Forks one child per job, each with its own pipe. The children play their runs and write encoded
// reports; the parent gathers them as they come and hands them to InOrder, then fills in for runs
// that sent none.
void PlayInJobs(const Arguments& arguments, InOrder& order) {
  struct Job {
    pid_t pid;
    int fd;
    std::string buffer;
    std::vector<int> runs;
  };
  std::vector<Job> jobs;
  for (int job = 0; job < arguments.jobs; ++job) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
      std::perror("halvane_autoplay: pipe");
      std::exit(1);
    }
    std::vector<int> runs;
    // Deals the runs out in turn: 7 runs over 3 jobs give 0, 3, 6, then 1, 4, then 2, 5. With more
    // jobs than runs some lists are empty and those children end at once.
    for (int i = job; i < arguments.runs; i += arguments.jobs) runs.push_back(i);
    // Text still buffered at the fork would be copied into the child and could be printed twice.
    std::cout.flush();
    const pid_t pid = fork();
    if (pid == 0) {
      close(pipeEnds[0]);
      for (int i : runs) {
        const std::string text = autoplay::EncodeReport(autoplay::PlayRun(OptionsOfRun(arguments, i)));
        // A pipe may take fewer bytes than offered, so the rest is written in further rounds.
        for (size_t written = 0; written < text.size();) {
          const ssize_t n = write(pipeEnds[1], text.data() + written, text.size() - written);
          if (n <= 0) _exit(1);
          written += static_cast<size_t>(n);
        }
      }
      // Ends the child without running the exit handlers and static destructors it copied from the
      // parent.
      _exit(0);
    }
    // The parent's copy of the write end has to go, or read would never report the end of the
    // pipe. Done before the next fork, it also keeps later children from inheriting it.
    close(pipeEnds[1]);
    jobs.push_back({pid, pipeEnds[0], "", runs});
  }
  std::map<uint32_t, bool> reported;
  size_t open = jobs.size();
  while (open > 0) {
    std::vector<pollfd> fds;
    // Finished jobs stay in the list with descriptor -1, which poll ignores, so fds and jobs share
    // their indices.
    for (const Job& job : jobs) fds.push_back({job.fd, POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) < 0) continue;
    for (size_t j = 0; j < jobs.size(); ++j) {
      // A hang-up can come without data; the read is still needed then, as its 0 is what closes
      // the job.
      if (jobs[j].fd < 0 || !(fds[j].revents & (POLLIN | POLLHUP))) continue;
      char chunk[4096];
      const ssize_t n = read(jobs[j].fd, chunk, sizeof chunk);
      if (n <= 0) {
        close(jobs[j].fd);
        jobs[j].fd = -1;
        --open;
        continue;
      }
      jobs[j].buffer.append(chunk, static_cast<size_t>(n));
      // Whole reports only: each ends with its "E" line.
      for (size_t end = jobs[j].buffer.find("\nE\n"); end != std::string::npos;
           end = jobs[j].buffer.find("\nE\n")) {
        // The 3 takes in the "\nE\n" itself. Whatever follows is the start of the next report and
        // stays in the buffer until more arrives.
        std::istringstream text(jobs[j].buffer.substr(0, end + 3));
        jobs[j].buffer.erase(0, end + 3);
        autoplay::RunReport report;
        if (autoplay::DecodeReport(text, report)) {
          reported[report.seed] = true;
          order.Add(report);
        }
      }
    }
  }
  // By now all pipes are closed. Each child is waited for, and each of its runs without a report
  // gets a failed one naming the signal or exit code; this also releases later reports still
  // waiting in InOrder.
  for (Job& job : jobs) {
    int status = 0;
    waitpid(job.pid, &status, 0);
    for (int i : job.runs) {
      const uint32_t seed = arguments.seed + static_cast<uint32_t>(i);
      if (reported.count(seed)) continue;
      autoplay::RunReport lost;
      lost.seed = seed;
      lost.result = autoplay::RunResult::failed;
      lost.failures.push_back("seed " + std::to_string(seed) + ": the process playing it ended (" +
                              (WIFSIGNALED(status) ? std::string("signal ") + strsignal(WTERMSIG(status))
                                                   : "exit " + std::to_string(WEXITSTATUS(status))) +
                              ") before its report");
      order.Add(lost);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  if (!Parse(words, arguments)) {
    std::cerr << kUsage;
    return 2;
  }
  autoplay::RunSummary summary;
  InOrder order(summary, arguments.seed);
  // A single run is played in this process even when several jobs were asked for.
  if (arguments.jobs > 1 && arguments.runs > 1) {
    PlayInJobs(arguments, order);
  } else {
    PlayInProcess(arguments, order);
  }
  summary.Print(std::cout);
  return summary.Clean() ? 0 : 1;
}
