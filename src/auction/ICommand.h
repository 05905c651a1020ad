#pragma once

namespace bidtown {

/// An action built with everything it needs and run later by Execute.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

}  // namespace bidtown
