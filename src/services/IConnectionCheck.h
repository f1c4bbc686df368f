#pragma once

namespace Orvane::GameShell {

// The no-internet service as the home menu sees it: asked every frame to check the connection. With no service
// registered nothing is checked.
class IConnectionCheck {
public:
    virtual ~IConnectionCheck() = default;
    virtual void CheckInternet() = 0;

    // The service that answers; none unregisters it.
    static void SetCurrent(IConnectionCheck* service);
    static void Check();

private:
    static IConnectionCheck* _current;
};

}  // namespace Orvane::GameShell
