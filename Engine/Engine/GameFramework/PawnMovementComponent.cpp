/*
 * Passes movement input between this component and the pawn that owns its updated component. The
 * pawn keeps the store, reached through its Internal_ methods, because its public AddMovementInput
 * and ConsumeMovementInputVector call back into this component and would recurse.
 */
#include "GameFramework/PawnMovementComponent.h"

#include "GameFramework/Pawn.h"

UPawnMovementComponent::UPawnMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPawnMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	// With no updated component, or one whose owner is not a pawn, PawnOwner is null: added input
	// is dropped and reads give zero.
	PawnOwner = UpdatedComponent ? Cast<APawn>(UpdatedComponent->GetOwner()) : nullptr;
}

void UPawnMovementComponent::AddInputVector(FVector WorldVector, bool bForce)
{
	if (PawnOwner)
	{
		PawnOwner->Internal_AddMovementInput(WorldVector, bForce);
	}
}

FVector UPawnMovementComponent::GetPendingInputVector() const
{
	return PawnOwner ? PawnOwner->Internal_GetPendingMovementInputVector() : FVector::ZeroVector;
}

FVector UPawnMovementComponent::GetLastInputVector() const
{
	return PawnOwner ? PawnOwner->Internal_GetLastMovementInputVector() : FVector::ZeroVector;
}

FVector UPawnMovementComponent::ConsumeInputVector()
{
	return PawnOwner ? PawnOwner->Internal_ConsumeMovementInputVector() : FVector::ZeroVector;
}

void UPawnMovementComponent::RequestPathMove(const FVector& MoveInput)
{
	if (PawnOwner)
	{
		PawnOwner->Internal_AddMovementInput(MoveInput);
	}
}

bool UPawnMovementComponent::CanStartPathFollowing() const
{
	// Path following may start just when this component moves the pawn's root.
	return PawnOwner != nullptr && PawnOwner->GetRootComponent() == UpdatedComponent;
}

bool UPawnMovementComponent::IsMoveInputIgnored() const
{
	// Without a pawn there is no one to take input from.
	return PawnOwner == nullptr || PawnOwner->IsMoveInputIgnored();
}
