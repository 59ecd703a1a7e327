#pragma once

namespace outside {

class AdNetwork;
class Alarms;
class Backend;
class Reminders;

// Who serves each outside service in the current engine. A port to real services changes these.
AdNetwork& TheAdNetwork();
Backend& TheBackend();
Alarms& TheAlarms();
Reminders& TheReminders();

}  // namespace outside
