#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace varnok::ad {

using Callback = std::function<void()>;
using FlagCallback = std::function<void(bool)>;

// What the ad units share: it reports their doings to analytics, moves their callbacks to the
// main-thread queue, raises the two ad messages and counts the day's clicks.
class Common {
 public:
  static constexpr const char* BASE_KEY_CLICK = "KEY_CLICK_DIC";

  static Common& instance();
  Common();

  void Load(const std::string& unitId, const std::string& source);
  void OnLoaded(const std::string& unitId) { OnLoadError(unitId, "success"); }
  void OnLoadError(const std::string& unitId, const std::string& message);
  void Show(const std::string& unitId, const std::string& source);
  void OnShow(const std::string& unitId);
  void OnClick(const std::string& unitId);

  // These three act at the next turn of the main-thread queue.
  static void OnClose(const std::string& unitId, bool isRewarded, FlagCallback onRewarded,
                      Callback onClose);
  static void OnVideoStateChange(bool available);
  static void OnVideoWatch(bool isPlaying);

  void SetStartTime(const std::string& key);
  // Milliseconds since the unit's last load or show was asked for; 0 when none was.
  std::int64_t GetLoadTime(const std::string& key) const;
  void SetLoadSource(const std::string& key, const std::string& source);
  std::string GetLoadSource(const std::string& key) const;
  void SetShowSource(const std::string& key, const std::string& source);
  std::string GetShowSource(const std::string& key) const;

  // One table a local day, each under its own engine preference.
  void LoadClickData();
  void SaveClickData() const;
  int GetClickCnt(const std::string& key) const;
  void AddClickCnt(const std::string& key);

 private:
  static void CollectAdData(std::string_view event, const std::string& unit,
                            const std::string& reason, std::int64_t loadMs,
                            const std::string& source);

  std::string KEY_CLICK_DIC;
  std::map<std::string, std::string> clickDic;
  std::map<std::string, std::int64_t> loadTimeDic;
  std::map<std::string, std::string> loadSource;
  std::map<std::string, std::string> showSource;
};

}  // namespace varnok::ad
