#include "Characters/Components/AI/LookAtComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"

ULookAtComponent::ULookAtComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ULookAtComponent::LookAt(AActor* Target)
{
	LookAtTarget = Target;
	bLookAtEnabled = true;
}

void ULookAtComponent::StopLookAt()
{
	LookAtTarget.Reset();
}

bool ULookAtComponent::IsLookingAtSomething() const
{
	return bLookAtEnabled && LookAtTarget.IsValid();
}

void ULookAtComponent::ResetLookAt(bool /*bUseInterpolation*/)
{
	StopLookAt();
}

FRotator ULookAtComponent::GetCurrentAimOffset() const
{
	const AActor* Owner = GetOwner();
	return Owner ? (GetLookingRotation() - Owner->GetActorRotation()).GetNormalized() : FRotator::ZeroRotator;
}

void ULookAtComponent::StartExternalRotationHandle(const FRotator& NewActorRotation)
{
	bLookAtEnabled = false;
	OnExternalRotationHandle.Broadcast(this, NewActorRotation);
}

void ULookAtComponent::EnableLookAt()
{
	bLookAtEnabled = true;
}

FVector ULookAtComponent::GetEyePoint_Implementation() const
{
	const AActor* Owner = GetOwner();
	if (!Owner)
	{
		return FVector::ZeroVector;
	}
	if (const USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Owner))
	{
		return Mesh->GetSocketLocation(EyesSocketName);
	}
	return Owner->GetActorLocation();
}

FRotator ULookAtComponent::GetLookingRotation() const
{
	const AActor* Owner = GetOwner();
	if (!Owner)
	{
		return FRotator::ZeroRotator;
	}
	if (IsLookingAtSomething())
	{
		const FVector ToTarget = LookAtTarget->GetActorLocation() - GetEyePoint_Implementation();
		if (!ToTarget.IsNearlyZero())
		{
			return ToTarget.Rotation();
		}
	}
	return Owner->GetActorRotation();
}
