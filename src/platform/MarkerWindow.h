// A system-wide marker named by a class and a caption: while it exists, no other marker of the same class
// and caption can be created, in this process or any other. It disappears when its object is destroyed
// or its process ends, even by a crash (the name lives in the kernel, not in a file). Markers are
// separate per user, as windows are per desktop session.
#pragma once

#include <memory>
#include <string>

class TMarkerWindow {
public:
    // nullptr when a marker of that class and caption already exists; raises std::runtime_error when the
    // system refuses to make one.
    static std::unique_ptr<TMarkerWindow> Create(const std::string& ClassName, const std::string& Caption);
    static bool Exists(const std::string& ClassName, const std::string& Caption);

    ~TMarkerWindow();
    TMarkerWindow(const TMarkerWindow&) = delete;
    TMarkerWindow& operator=(const TMarkerWindow&) = delete;

    const std::string& ClassName() const { return FClassName; }
    const std::string& Caption() const { return FCaption; }

private:
    TMarkerWindow(std::string ClassName, std::string Caption, int Handle);
    std::string FClassName;
    std::string FCaption;
    int FHandle;
};
