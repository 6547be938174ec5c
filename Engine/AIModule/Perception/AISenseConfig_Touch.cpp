/*
 * Ties the touch config to UAISense_Touch, with no property to change it.
 */
#include "Perception/AISenseConfig_Touch.h"

TSubclassOf<UAISense> UAISenseConfig_Touch::GetSenseImplementation() const
{
	return UAISense_Touch::StaticClass();
}
