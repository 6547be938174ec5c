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
	return bLookAtEnabled && (LookAtTarget.IsValid() || bLookingAtLocation);
}

void ULookAtComponent::ResetLookAt(bool /*bUseInterpolation*/)
{
	StopLookAt();
	bLookingAtLocation = false;
}

void ULookAtComponent::LookAtLocation(const FVector& Location, bool /*bSingleLookAt*/)
{
	LookAtTarget.Reset();
	LookAtLocationPoint = Location;
	bLookingAtLocation = true;
	bLookAtEnabled = true;
}

void ULookAtComponent::LookAtWithoutOffset(const FVector& Point)
{
	LookAtLocation(Point, false);
}

void ULookAtComponent::ResetLookAtLocation(const FVector& Location)
{
	LookAtLocationPoint = Location;
}

FRotator ULookAtComponent::ConvertLocationToAimOffset(const FVector& Location) const
{
	const AActor* Owner = GetOwner();
	if (!Owner)
	{
		return FRotator::ZeroRotator;
	}
	const FVector ToLocation = Location - GetEyePoint_Implementation();
	return (ToLocation.Rotation() - Owner->GetActorRotation()).GetNormalized();
}

bool ULookAtComponent::CanRotateInPlace(const FRotator& /*Offset*/) const
{
	return bAllowActorRotation;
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
		const FVector Point = LookAtTarget.IsValid() ? LookAtTarget->GetActorLocation() : LookAtLocationPoint;
		const FVector ToTarget = Point - GetEyePoint_Implementation();
		if (!ToTarget.IsNearlyZero())
		{
			return ToTarget.Rotation();
		}
	}
	return Owner->GetActorRotation();
}
