/*
 * Fills every newly constructed config with a default strategy list whose array order is the order
 * of precedence, so reordering the array changes which strategy wins.
 */
#include "Characters/Components/AI/TargetsManagerConfig.h"

namespace TargetsManagerConfigPrivate
{
const ETargetsManagerStrategy DefaultStrategies[] = {ETargetsManagerStrategy::ForcePlayerOneAggresor, ETargetsManagerStrategy::HighPrio,
	ETargetsManagerStrategy::MaxDamageApplied, ETargetsManagerStrategy::ClosestWithoutAggressors, ETargetsManagerStrategy::TargetWithMaxThreat};
}

FTargetsManagerConfig::FTargetsManagerConfig()
{
	Strategies.Append(TargetsManagerConfigPrivate::DefaultStrategies, UE_ARRAY_COUNT(TargetsManagerConfigPrivate::DefaultStrategies));
}
