/*
 * Numbers connections from one shared counter but compares them by content, so equal connections
 * can carry different ids.
 */
#include "Dialogue/Flow/FlowConnection.h"

#include "Dialogue/Flow/InteractiveFlowBase.h"

namespace FlowConnectionPrivate
{
int32 LastConnectionId = 0;
}

FFlowConnection::FFlowConnection()
	: Id(++FlowConnectionPrivate::LastConnectionId)
{
}

FFlowConnection FFlowConnection::MakeEmpty()
{
	FFlowConnection Empty;
	// The constructor has already drawn a number, so each empty connection uses one up: after id 1
	// and an empty one, the next is 3.
	Empty.Id = 0;
	return Empty;
}

UInteractiveFlowBase* FFlowConnection::ResolveTarget() const
{
	return Target.Get();
}

bool FFlowConnection::operator==(const FFlowConnection& Other) const
{
	return Target.ToSoftObjectPath() == Other.Target.ToSoftObjectPath() && ConditionText.Equals(Other.ConditionText, ESearchCase::IgnoreCase)
		&& InstructionText.Equals(Other.InstructionText, ESearchCase::IgnoreCase);
}
