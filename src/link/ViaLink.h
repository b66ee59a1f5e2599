#pragma once

// The two ways the interface's text reaches the program.
enum class TViaLink
{
    Serial,
    Hid
};
