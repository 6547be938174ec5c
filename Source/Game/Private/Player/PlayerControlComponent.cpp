#include "Player/PlayerControlComponent.h"

#include "Camera/CameraComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Components/InputComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"

UPlayerControlComponent::UPlayerControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPlayerControlComponent::BeginPlay()
{
	Super::BeginPlay();
	APawn* Pawn = Cast<APawn>(GetOwner());
	OwnerPawn = Pawn;
	Camera = Pawn ? Pawn->FindComponentByClass<UCameraComponent>() : nullptr;
	MovementComponent = Pawn ? Pawn->GetMovementComponent() : nullptr;
	LookAtComponents.Reset();
	LookAtLocations.Reset();
	if (Pawn)
	{
		TArray<ULookAtComponent*> Found;
		Pawn->GetComponents(Found);
		for (ULookAtComponent* LookAt : Found)
		{
			LookAtComponents.Add(LookAt);
			LookAtLocations.Add(FVector::ZeroVector);
		}
	}
}

void UPlayerControlComponent::ClearLookAtLocations()
{
	for (int32 Index = 0; Index < LookAtLocations.Num(); ++Index)
	{
		LookAtLocations[Index] = FVector::ZeroVector;
		if (ULookAtComponent* LookAt = LookAtComponents.IsValidIndex(Index) ? LookAtComponents[Index].Get() : nullptr)
		{
			LookAt->ResetLookAt(true);
		}
	}
}

void UPlayerControlComponent::SetupInputBindings(UInputComponent* PlayerInputComponent)
{
	if (!PlayerInputComponent)
	{
		return;
	}
	PlayerInputComponent->BindAction(TEXT("DbgDetachCamera"), IE_Pressed, this, &UPlayerControlComponent::DbgDetachCamera);
	PlayerInputComponent->BindAction(TEXT("DbgCrouch"), IE_Pressed, this, &UPlayerControlComponent::DbgCrouch);
	PlayerInputComponent->BindAction(TEXT("DbgClearLookAtLocations"), IE_Pressed, this, &UPlayerControlComponent::ClearLookAtLocations);
}

void UPlayerControlComponent::DbgDetachCamera()
{
	bCameraDetached = !bCameraDetached;
	UCameraComponent* CameraComponent = Camera.Get();
	if (!CameraComponent)
	{
		return;
	}
	if (bCameraDetached)
	{
		CameraComponent->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
		return;
	}

	USkeletalMeshComponent* Mesh = Cast<USkeletalMeshComponent>(UGlobalFunctionLibrary::GetComponentByClass(GetOwner(), USkeletalMeshComponent::StaticClass()));
	if (Mesh)
	{
		CameraComponent->AttachToComponent(Mesh, FAttachmentTransformRules::KeepWorldTransform, NAME_None);
	}
	FreeCameraOffset = FVector::ZeroVector;
	const APawn* Pawn = OwnerPawn.Get();
	const USceneComponent* Root = Pawn ? Pawn->GetRootComponent() : nullptr;
	const FVector LookAt = (Root ? Root->GetComponentLocation() : FVector::ZeroVector) + FreeCameraOffset;
	CameraComponent->SetWorldRotation((LookAt - CameraComponent->GetComponentLocation()).Rotation());
}

void UPlayerControlComponent::DbgCrouch()
{
	bCrouch = !bCrouch;
	if (UBaseMovementComponent* Movement = Cast<UBaseMovementComponent>(MovementComponent.Get()))
	{
		Movement->SetWantsToCrouch(bCrouch);
	}
}
