// A screen reader's stand-in for what the program announces. Told that a widget showed or went,
// as the accessibility bridge tells a screen reader, a screen reader asks the program what the
// widget is and speaks an alert only once the program has answered: the bridge hands the program
// such a question through its own thread's queue. The stand-in asks the same way, about every
// widget of the program that shows or goes while it listens, and notes each answer about an
// alert: what the program said, whether the alert was still on screen, and how long the question
// waited on the program's clock of pauses.
#pragma once

#include <QObject>
#include <cstdint>
#include <string>
#include <vector>

namespace driver {

class ScreenReader : public QObject {
 public:
  struct Answer {
    bool aboutShowing;     // asked as the alert showed (else as it went)
    std::string heard;     // its name, as the program answered
    bool stillShowing;     // it was on screen when the program answered
    int64_t pausedBefore;  // ms of pauses between the question and the answer
  };
  ScreenReader();
  ~ScreenReader() override;
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  std::vector<Answer> answers;  // in the order the questions were asked
  // What was heard as alerts showed, in order: the answers given while the alert still showed.
  std::vector<std::string> HeardShowing() const;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace driver
