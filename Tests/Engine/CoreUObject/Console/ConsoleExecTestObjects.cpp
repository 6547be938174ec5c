/*
 * The functions only record their calls in the target's fields, where the tests read them.
 */
#include "ConsoleExecTestObjects.h"

void UConsoleExecTarget::GiveAmmo(int32 Amount, float Scale)
{
	AmmoGiven += Amount;
	LastScale = Scale;
}

void UConsoleExecTarget::Say(const FString& Message)
{
	LastMessage = Message;
}

void UConsoleExecTarget::ResetProgress()
{
	bProgressReset = true;
}
