// Lets a tester mail a bug report with a screenshot, the logs and the device's and account's details.
#pragma once

namespace vorlix {

class IBugReporter {
public:
  virtual ~IBugReporter() = default;
  virtual void Show() = 0;
};

}  // namespace vorlix
