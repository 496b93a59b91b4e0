// The product's name. A macro, so that the resource script can use it too.
#pragma once

#define PRODUCT_NAME "Folvane"
