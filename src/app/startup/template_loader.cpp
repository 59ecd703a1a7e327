#include "app/startup/template_loader.h"

#include <chrono>
#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "data/config/template_data.h"
#include "engine/core/log.h"
#include "framework/core/loom.h"
#include "framework/res/res.h"

namespace quib {
namespace {

using Parser = std::function<void(std::string_view)>;
constexpr std::size_t templateCnt = TemplateData::_lstTemplateName.size();

// Main thread only.
struct TemplateRun {
  std::size_t loadedCnt = 0;
  Delegate<float> onProgress;
  // What became of the parses under way, in the order they began: a fault, or nothing.
  std::vector<std::future<std::string>> parses;
};

void CountTemplate(const std::string& fault) {
  if (!fault.empty()) LogError(fault);
  TemplateRun& run = Singleton<TemplateRun>();
  run.onProgress(static_cast<float>(++run.loadedCnt) / templateCnt);
}

void ParseOnWorker(const Parser& parse, const Asset<TextAsset>& asset) {
  if (!asset) {
    CountTemplate("");
    return;
  }
  auto result = std::make_shared<std::promise<std::string>>();
  Singleton<TemplateRun>().parses.push_back(result->get_future());
  Loom::Current().RunAsync([result, parse, text = asset->text] {
    std::string fault;
    try {
      parse(text);
    } catch (const std::exception& error) {
      fault = error.what();
    } catch (...) {
      fault = "a template could not be parsed";
    }
    result->set_value(fault);
  });
}

// A parse takes a moment, so it is counted in the frame whose load began it: handed back through
// the next frame's queue, the last one would keep the screen waiting a frame more. A long one is
// left for a later frame, except on a virtual clock, where a run must not depend on how fast the
// workers are.
void CountParsed(TemplateRun& run) {
  constexpr auto kLongestWait = std::chrono::milliseconds(4);
  std::vector<std::future<std::string>> running;
  for (std::future<std::string>& parse : std::exchange(run.parses, {})) {
    if (WallClock().IsVirtual() || parse.wait_for(kLongestWait) == std::future_status::ready) {
      CountTemplate(parse.get());
    } else {
      running.push_back(std::move(parse));
    }
  }
  run.parses = std::move(running);
}

}  // namespace

Routine LoadMapTemplates(Delegate<float> onProgress, Action onComplete) {
  TemplateRun& run = Singleton<TemplateRun>();
  run = {.onProgress = std::move(onProgress)};
  const auto parsers = TemplateData::_lstInitAction();
  for (std::size_t i = 0; i < templateCnt; ++i) {
    Res::GetSingleton().LoadAsync<TextAsset>(
        std::string(TemplateData::TEMPLATE_DIR) + TemplateData::_lstTemplateName[i],
        Unowned([parse = parsers[i]](const Asset<TextAsset>& a) { ParseOnWorker(parse, a); }),
        Res::GROUP_COMMON);
  }
  while (true) {
    CountParsed(run);
    if (run.loadedCnt >= templateCnt) break;
    co_await NextFrame{};
  }
  onComplete();
}

}  // namespace quib
