#pragma once

#include "Arguments.h"
#include "HostedModule.h"

// What info and render share: the host rate and block size, then "--state FILE" and each
// "--set id=plainValue" in order, as a host reopening a project and then automating would.
double hostRate(const Arguments& args, double fallback);
int hostBlockSize(const Arguments& args);
void applySettings(HostedModule& module, const Arguments& args);
