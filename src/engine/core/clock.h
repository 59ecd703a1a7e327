#pragma once

#include <cstdint>

namespace engine {

// The time of day, as opposed to the frame times of the engine.
class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since 1970, UTC.
  virtual double Now() const = 0;
  // Seconds by which local time is ahead of UTC.
  virtual int LocalOffset() const = 0;
  // Told the length of every frame.
  virtual void FramePassed(double /*seconds*/) {}
  // Whether this clock is detached from the real world. Work on other threads then has to be waited
  // for at a fixed frame, or a run could not be repeated.
  virtual bool IsVirtual() const = 0;

  std::int64_t UtcSeconds() const { return static_cast<std::int64_t>(Now()); }
  std::int64_t LocalSeconds() const { return UtcSeconds() + LocalOffset(); }
};

class SystemClock final : public Clock {
 public:
  double Now() const override;
  int LocalOffset() const override;
  bool IsVirtual() const override { return false; }
};

// Moves only with the frames, or when it is set.
class VirtualClock final : public Clock {
 public:
  static constexpr double kDefaultStart = 1'800'014'400;  // 2027-01-15T12:00:00

  explicit VirtualClock(double now = kDefaultStart, int localOffset = 0)
      : now_(now), localOffset_(localOffset) {}

  double Now() const override { return now_; }
  int LocalOffset() const override { return localOffset_; }
  void FramePassed(double seconds) override { now_ += seconds; }
  bool IsVirtual() const override { return true; }

  void Set(double now) { now_ = now; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_;
  int localOffset_;
};

// A moment by the calendar, in whatever zone its seconds were counted.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  static DateTime FromSeconds(std::int64_t seconds);
  // Fields beyond their range carry over: 32 January is 1 February.
  std::int64_t ToSeconds() const;
  // 0 is Sunday.
  int Weekday() const;
  bool operator==(const DateTime&) const = default;
};

}  // namespace engine
