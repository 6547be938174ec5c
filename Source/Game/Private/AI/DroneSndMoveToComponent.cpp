/*
 * Passes the caller's request through only for states below AGGRESIVE; without a states component
 * the answer is false.
 */
#include "AI/DroneSndMoveToComponent.h"

#include "Characters/Components/AI/AIStatesComponent.h"

bool UDroneSndMoveToComponent::AdjustOrientRotationToMovement(bool bValue) const
{
	const UAIStatesComponent* States = GetAIStatesComponent();
	return bValue && States && States->AIState < EAIState::AGGRESIVE;
}
