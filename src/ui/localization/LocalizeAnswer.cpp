/*
 * Registers Questions_Lan, an empty component whose presence is the mark.
 */
#include "ui/localization/LocalizeAnswer.h"

REGISTER_COMPONENT(Questions_Lan);
