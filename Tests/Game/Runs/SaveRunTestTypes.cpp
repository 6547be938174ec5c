/*
 * Keeps each reported save status in arrival order, repeats included, for tests to compare.
 */
#include "SaveRunTestTypes.h"

void USaveRunListener::OnSaving(ESavingStatus SavingStatus, ESaveType SaveType)
{
	(void)SaveType;
	Statuses.Add(SavingStatus);
}
