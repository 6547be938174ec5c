/*
 * Sets up the actors, the logging modifier and the two shakes that the camera tests measure
 * against. Both modifier passes append to one static log, so tests read the run order from it.
 * That log outlives each test and has to be emptied between measurements.
 */
#include "CameraTestTypes.h"

#include "Camera/CameraComponent.h"
#include "Components/SceneComponent.h"

ACameraTestTarget::ACameraTestTarget()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);
}

ACameraTestCameraTarget::ACameraTestCameraTarget()
{
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
	Camera->SetupAttachment(Root);
	Camera->SetRelativeLocation(FVector(0.0, 0.0, 100.0));
	Camera->FieldOfView = 70.0f;
}

TArray<FString>& UCameraTestModifier::Log()
{
	static TArray<FString> Entries;
	return Entries;
}

bool UCameraTestModifier::ModifyCamera(float DeltaTime, FMinimalViewInfo& InOutPOV)
{
	Super::ModifyCamera(DeltaTime, InOutPOV);
	Log().Add(TEXT("View:") + Label);
	// Weighting by the current alpha makes a half-faded modifier push half as far: an offset of
	// 100 at alpha 0.5 adds 50.
	InOutPOV.Location += LocationOffset * double(GetAlpha());
	return bEndPass;
}

bool UCameraTestModifier::ProcessViewRotation(AActor* ViewTarget, float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot)
{
	Super::ProcessViewRotation(ViewTarget, DeltaTime, OutViewRotation, OutDeltaRot);
	Log().Add(TEXT("Rotation:") + Label);
	OutDeltaRot *= double(DeltaRotScale);
	return bEndPass;
}

UCameraTestShake::UCameraTestShake()
{
	OscillationDuration = 1.0f;
	OscillationBlendInTime = 0.0f;
	OscillationBlendOutTime = 0.0f;
	RotOscillation.Pitch.Amplitude = 10.0f;
	RotOscillation.Pitch.Frequency = 2.0f;
	RotOscillation.Pitch.InitialOffset = EOO_OffsetZero;
}

// The base constructor has already set wave and duration.
UCameraTestBlendedShake::UCameraTestBlendedShake()
{
	OscillationBlendOutTime = 0.5f;
	bSingleInstance = true;
}
