/*
 * Hands each attacker a socket on the owner's main mesh and remembers it in AssignedSockets.
 * GetTargetPointForActor stores its choice while PeekTargetPointForActor only looks; both answer
 * with a stored socket first and otherwise choose from the element that serves the attacker's
 * type. InitializeComponent has to run before either, since without OwnerMesh they return false.
 */
#include "AI/TargetPointComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Pawn.h"

namespace TargetPointComponentPrivate
{
// A random index below Num, never past the last.
int32 PickIndex(int32 Num)
{
	// With Num 3, a roll of 0.5 gives index 1, and a roll of 1 would give 3 and is held to 2. Num
	// must be above 0, which both callers check, because an empty list would yield -1.
	return FMath::Min(int32(FMath::FRand() * float(Num)), Num - 1);
}
}

UTargetPointComponent::UTargetPointComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Without this flag the engine does not call InitializeComponent, and OwnerMesh would stay
	// unset.
	bWantsInitializeComponent = true;
	PrimaryComponentTick.bCanEverTick = false;
}

void UTargetPointComponent::InitializeComponent()
{
	Super::InitializeComponent();
	OwnerMesh = UPawnFunctionLibrary::GetMainMesh(GetOwner());
	AssignedSockets.Reset();
}

const FTargetPointsElement* UTargetPointComponent::FindElement(EAIType AttackerType) const
{
	if (const FTargetPointsElement* Exact = TargetPointsList.FindByPredicate([AttackerType](const FTargetPointsElement& Element) { return Element.AIType == AttackerType; }))
	{
		return Exact;
	}
	if (!bProvideDefaultIfNotFound)
	{
		return nullptr;
	}
	// Still null when the list has no Default element, so callers test the result.
	return TargetPointsList.FindByPredicate([](const FTargetPointsElement& Element) { return Element.AIType == EAIType::Default; });
}

bool UTargetPointComponent::GetTargetPointForActor(AActor* Attacker, EAIType AttackerType, FVector& OutLocation)
{
	const USkeletalMeshComponent* Mesh = OwnerMesh.Get();
	if (!Mesh || !Attacker)
	{
		return false;
	}
	// A stored socket wins even if AttackerType differs from the earlier call. Only the name is
	// kept, so the location is read afresh and follows the moving mesh.
	if (const FName* Assigned = AssignedSockets.Find(TWeakObjectPtr<AActor>(Attacker)))
	{
		OutLocation = Mesh->GetSocketLocation(*Assigned);
		return true;
	}
	const FTargetPointsElement* Element = FindElement(AttackerType);
	if (!Element || Element->TargetPointSocketNames.Num() == 0)
	{
		return false;
	}
	const int32 Index = Element->bRandomPriority ? TargetPointComponentPrivate::PickIndex(Element->TargetPointSocketNames.Num()) : 0;
	const FName Socket = Element->TargetPointSocketNames[Index];
	OutLocation = Mesh->GetSocketLocation(Socket);
	AssignedSockets.Add(TWeakObjectPtr<AActor>(Attacker), Socket);
	// An attacker without a health component has no death event to clear it and keeps its entry
	// until ClearFromMap is called.
	if (UHealthComponent* Health = Attacker->FindComponentByClass<UHealthComponent>())
	{
		Health->OnDeath.AddUniqueDynamic(this, &UTargetPointComponent::OnAttackerDeath);
	}
	return true;
}

bool UTargetPointComponent::PeekTargetPointForActor(const AActor* Attacker, EAIType AttackerType, bool bAllowRandom, FVector& OutLocation) const
{
	const USkeletalMeshComponent* Mesh = OwnerMesh.Get();
	if (!Mesh || !Attacker)
	{
		return false;
	}
	if (const FName* Assigned = AssignedSockets.Find(TWeakObjectPtr<AActor>(const_cast<AActor*>(Attacker))))
	{
		OutLocation = Mesh->GetSocketLocation(*Assigned);
		return true;
	}
	const FTargetPointsElement* Element = FindElement(AttackerType);
	if (!Element || Element->TargetPointSocketNames.Num() == 0)
	{
		return false;
	}
	// The random pick is not stored, so repeated peeks may differ from each other and from the
	// socket assigned later.
	const int32 Index = Element->bRandomPriority && bAllowRandom ? TargetPointComponentPrivate::PickIndex(Element->TargetPointSocketNames.Num()) : 0;
	OutLocation = Mesh->GetSocketLocation(Element->TargetPointSocketNames[Index]);
	return true;
}

void UTargetPointComponent::ClearFromMap(AActor* Actor)
{
	if (!Actor)
	{
		return;
	}
	if (UHealthComponent* Health = Actor->FindComponentByClass<UHealthComponent>())
	{
		Health->OnDeath.RemoveDynamic(this, &UTargetPointComponent::OnAttackerDeath);
	}
	AssignedSockets.Remove(TWeakObjectPtr<AActor>(Actor));
}

void UTargetPointComponent::OnAttackerDeath(APawn* Attacker)
{
	ClearFromMap(Attacker);
}
