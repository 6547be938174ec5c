#include "Player/AimAssist/PanOnEnemyWhileWalkingModifier.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/SceneComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/Pawn.h"

UPanOnEnemyWhileWalkingModifier::UPanOnEnemyWhileWalkingModifier()
{
}

void UPanOnEnemyWhileWalkingModifier::AddedToCamera(APlayerCameraManager* Camera)
{
	Super::AddedToCamera(Camera);
	PlayerController = Camera ? Cast<AMyPlayerController>(Camera->GetOwningPlayerController()) : nullptr;
}

bool UPanOnEnemyWhileWalkingModifier::ProcessViewRotation(AActor* ViewTarget, float /*DeltaTime*/, FRotator& OutViewRotation, FRotator& /*OutDeltaRot*/)
{
	if (PlayerController == nullptr || !(PlayerController->AimAssistDeviation < PanActivationThreshold) || !PlayerController->bAimAssistEnabled)
	{
		return false;
	}
	FVector EyeLocation = FVector::ZeroVector;
	FRotator EyeRotation;
	if (ViewTarget != nullptr)
	{
		ViewTarget->GetActorEyesViewPoint(EyeLocation, EyeRotation);
	}
	const double Divisor = FVector::Dist(EyeLocation, PlayerController->GetAimAssistTargetLocation()) * PanScale;
	// No scale, or a target at the eyes, gives nothing to divide by: the view stays.
	if (Divisor == 0.0)
	{
		return false;
	}
	const APawn* Pawn = PlayerController->GetPawn();
	if (Pawn == nullptr)
	{
		return false;
	}
	const USceneComponent* Root = Pawn->GetRootComponent();
	const FVector Right = Root != nullptr ? Root->GetRightVector() : FVector(0.0, 1.0, 0.0);
	// A step per frame, as walking moves the target on screen per frame.
	OutViewRotation.Yaw -= FVector::DotProduct(Pawn->GetLastMovementInputVector(), Right) / Divisor;
	return false;
}
