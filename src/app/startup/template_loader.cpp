#include "app/startup/template_loader.h"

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
  Loom& loom = Loom::Current();
  loom.RunAsync([&loom, parse, text = asset->text] {
    std::string fault;
    try {
      parse(text);
    } catch (const std::exception& error) {
      fault = error.what();
    }
    loom.QueueOnMainThread([fault] { CountTemplate(fault); });
  });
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
  while (run.loadedCnt < templateCnt) co_await NextFrame{};
  onComplete();
}

}  // namespace quib
