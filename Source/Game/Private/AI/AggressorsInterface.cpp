/*
 * Gives controllers that keep no aggressors one shared, empty set.
 */
#include "AI/AggressorsInterface.h"

#include "GameFramework/Pawn.h"

const TSet<TWeakObjectPtr<APawn>>& IAggressorsInterface::GetAggressors() const
{
	static const TSet<TWeakObjectPtr<APawn>> NoAggressors;
	return NoAggressors;
}
