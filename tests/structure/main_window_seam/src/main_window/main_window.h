// The main window as its handlers' files see it: controls any file could write.
#pragma once

class Form1 {
public:
  int Combo1 = 0;
  int zeilen() const { return Combo1; }
  void mnukonten_Click();
};
