#pragma once
// Holds a window's frames to the display. Where presenting a frame waits for the display's
// refresh (vsync), frames come at its pace and the pacer adds nothing. Where it does not (a
// virtual display, some drivers and remote desktops), frames would come as fast as they can
// be drawn: once a few in a row come faster than the refresh allows, the pacer keeps time
// itself, at 60 frames a second or the refresh if that is slower.
namespace engine {

class FramePacer {
public:
    static constexpr double kTimedRate = 60;
    // The display's refresh in Hz; 0 or less when it is not known (60 is assumed).
    explicit FramePacer(double refreshRate);

    // Called when a frame has been presented, with the time in seconds on a steady clock.
    // Returns how long to wait before the next frame begins.
    double AfterPresent(double now);
    // Whether the pacer keeps time itself, having found that presenting does not wait.
    bool Timed() const { return timed_; }
    double Interval() const { return interval_; }

private:
    double refreshInterval_;  // the shortest time between two frames the display can show
    double interval_;         // the pace kept when presenting does not wait
    double lastPresent_ = -1;
    double next_ = 0;  // when the next timed frame begins
    int fastInARow_ = 0;
    bool timed_ = false;
};

}  // namespace engine
