#pragma once
/// Every command of the document, product-structure and visualization family, for the module
/// tree's init functions.
