/*
 * Binds each outside service to its local implementation; alarms and reminders are the same
 * AlarmFile, so they share its list and ids.
 */
#include "outside/providers.h"

#include "engine/core/engine.h"
#include "outside/local/alarm_file.h"
#include "outside/local/house_ads.h"
#include "outside/local/local_backend.h"

namespace outside {

AdNetwork& TheAdNetwork() { return engine::Singleton<HouseAds>(); }
Backend& TheBackend() { return engine::Singleton<LocalBackend>(); }
Alarms& TheAlarms() { return engine::Singleton<AlarmFile>(); }
Reminders& TheReminders() { return engine::Singleton<AlarmFile>(); }

}  // namespace outside
