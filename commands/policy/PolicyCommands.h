#pragma once
/// Every policy and option command, and the option value tables, for the module tree's init
/// functions.
