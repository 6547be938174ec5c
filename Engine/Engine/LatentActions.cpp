/*
 * Supplies the placeholder description for latent actions that don't override it.
 */
#include "LatentActions.h"

FString FPendingLatentAction::GetDescription() const
{
	return FString(TEXT("Not implemented"));
}
