// sizer-keys' settings file: read when it has changed, its folder watched
// without polling, and opened for the user, made from the template first.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "base/owned.h"
#include "core/presets/preset.h"
#include "winsys/file_system.h"

namespace keys {

struct CloseChangeNotification {
  void operator()(HANDLE h) const { ::FindCloseChangeNotification(h); }
};
using OwnedChangeWatch = base::Owned<HANDLE, CloseChangeNotification>;

class SettingsWatch {
 public:
  // The timer `timer` of `window` is this one's: a reading put off.
  // `locate` finds the file anew at each reading.
  SettingsWatch(winsys::FileSystem& files,
                std::function<std::u16string()> locate, HWND window,
                UINT_PTR timer);

  const std::u16string& Path() const { return path_; }
  bool IsItsTimer(UINT_PTR timer) const { return timer == timer_; }
  // Whether the last reading found no file where the one before found it.
  bool Vanished() const { return vanished_; }

  // A new reading: always when `evenIfSame`, else only when the file has
  // changed since the last. None while the file is locked or still being
  // written: it is read again shortly after, at its timer.
  std::optional<presets::Settings> Read(bool evenIfSame);
  // Starts watching the file's folder.
  void Watch();
  // What the message loop waits on besides messages; null when unwatched.
  HANDLE Changes() const { return watch_.Get(); }
  // The folder changed: the file is read once a save has had time to end.
  void Changed();
  void Open();

 private:
  void ReadLater();
  // Looks for the file again; a new one is read and its folder watched.
  void Locate();

  winsys::FileSystem& files_;
  std::function<std::u16string()> locate_;
  std::u16string path_;
  HWND window_;
  UINT_PTR timer_;
  OwnedChangeWatch watch_;
  std::optional<winsys::FileStamp> readStamp_;
  bool found_ = false;
  bool vanished_ = false;
};

}  // namespace keys
