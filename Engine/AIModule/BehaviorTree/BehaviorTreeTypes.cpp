/*
 * Implements the bookkeeping behind a tree search and the ownership of a running instance's node
 * memory. AddUniqueUpdate reduces the requested aux-node changes to those with a net effect, and
 * Reset empties the search data for reuse. An instance is the sole owner of one aligned block,
 * which moves with it and is released on reallocation, on move assignment and on destruction.
 */
#include "BehaviorTree/BehaviorTreeTypes.h"

#include "BehaviorTree/BTAuxiliaryNode.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BTService.h"

#include <cstring>
#include <new>

DEFINE_LOG_CATEGORY(LogBehaviorTree);
DEFINE_LOG_CATEGORY(LogBlackboard);

FString GetAIObjectName(const UObject* Object)
{
	return Object != nullptr ? Object->GetName() : FString(TEXT("None"));
}

namespace BehaviorTreeTypesPrivate
{
constexpr std::align_val_t InstanceMemoryAlignment{UBTNode::MemoryAlignment};
}

void FBehaviorTreeSearchData::AddUniqueUpdate(const FBehaviorTreeSearchUpdate& Update)
{
	bool bSkipAdding = false;
	// Walking backwards keeps RemoveAt from shifting entries not yet visited. With an Add of a
	// node pending, a Remove of it deletes that entry and adds nothing.
	for (int32 Index = PendingUpdates.Num() - 1; Index >= 0; --Index)
	{
		const FBehaviorTreeSearchUpdate& Listed = PendingUpdates[Index];
		if (Listed.AuxNode == Update.AuxNode && Listed.InstanceIndex == Update.InstanceIndex)
		{
			if (Listed.Mode == Update.Mode)
			{
				return;
			}
			// An add and a remove of the same node cancel out.
			bSkipAdding = true;
			PendingUpdates.RemoveAt(Index);
		}
	}
	// Removing a node that is not relevant would only block a later add in this search.
	if (!bSkipAdding && Update.Mode == EBTNodeUpdateMode::Remove)
	{
		bSkipAdding = !OwnerComp.IsAuxNodeActive(Update.AuxNode, Update.InstanceIndex);
	}
	if (!bSkipAdding)
	{
		FBehaviorTreeSearchUpdate& Added = PendingUpdates.Add_GetRef(Update);
		// Set here whatever the caller passed: true only for an added service, so that it is
		// applied after the decorators.
		Added.bPostUpdate = Update.Mode == EBTNodeUpdateMode::Add && Cast<UBTService>(Update.AuxNode) != nullptr;
	}
}

void FBehaviorTreeSearchData::Reset()
{
	PendingUpdates.Reset();
	SearchStart = FBTNodeIndex();
	SearchEnd = FBTNodeIndex();
	bFilterOutRequestFromDeactivatedBranch = false;
	DeactivatedBranchStart = FBTNodeIndex();
	DeactivatedBranchEnd = FBTNodeIndex();
}

FBehaviorTreeInstance::FBehaviorTreeInstance(FBehaviorTreeInstance&& Other)
{
	*this = MoveTemp(Other);
}

FBehaviorTreeInstance& FBehaviorTreeInstance::operator=(FBehaviorTreeInstance&& Other)
{
	if (this != &Other)
	{
		// The old block must go before its pointer is overwritten. In the move constructor this
		// does nothing, as the member initialisers have set the pointer to null.
		FreeMemory();
		TreeAsset = Other.TreeAsset;
		RootNode = Other.RootNode;
		ActiveNode = Other.ActiveNode;
		ActiveNodeType = Other.ActiveNodeType;
		ActiveAuxNodes = MoveTemp(Other.ActiveAuxNodes);
		NodeInstances = MoveTemp(Other.NodeInstances);
		InstanceMemory = Other.InstanceMemory;
		MemorySize = Other.MemorySize;
		// Ownership has moved, so the source must forget the block or both destructors would free
		// it.
		Other.InstanceMemory = nullptr;
		Other.MemorySize = 0;
	}
	return *this;
}

FBehaviorTreeInstance::~FBehaviorTreeInstance()
{
	FreeMemory();
}

void FBehaviorTreeInstance::AllocateMemory(uint32 Size)
{
	FreeMemory();
	MemorySize = Size;
	// At least one byte is allocated, so a tree needing no memory still gets a non-null pointer
	// while MemorySize stays 0.
	InstanceMemory = static_cast<uint8*>(::operator new[](FMath::Max<uint32>(Size, 1u), BehaviorTreeTypesPrivate::InstanceMemoryAlignment));
	std::memset(InstanceMemory, 0, FMath::Max<uint32>(Size, 1u));
}

void FBehaviorTreeInstance::FreeMemory()
{
	// The block came from the aligned operator new[], so it must be released by the matching
	// aligned delete with the same alignment.
	if (InstanceMemory != nullptr)
	{
		::operator delete[](InstanceMemory, BehaviorTreeTypesPrivate::InstanceMemoryAlignment);
		InstanceMemory = nullptr;
	}
	MemorySize = 0;
}
