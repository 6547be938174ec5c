#pragma once

// Reflected receivers the input tests bind their actions, keys and axes to.

#include "CoreMinimal.h"
#include "GameFramework/PlayerInput.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"

#include "InputTestTypes.generated.h"

// Writes every call it receives into Calls as "<tag>" or "<tag>:<key>" or "<tag>=<value>".
UCLASS()
class UInputTestReceiver : public UObject
{
	GENERATED_BODY()

public:
	void OnPressed();
	void OnReleased();
	void OnRepeat();
	void OnDoubleClick();
	void OnKey(FKey Key);
	void OnPayload(int32 Value);
	void OnAxis(float Value);
	void OnVector(FVector Value);

	UFUNCTION()
	void OnDynamicKey(FKey Key);

	UFUNCTION()
	void OnDynamicAxis(float Value);

	FString Tag;
	TArray<FString> Calls;
	TArray<float> AxisValues;
	TArray<FVector> VectorValues;
};

// A player input of a game's own kind: it sees every key event before the engine's handling.
UCLASS()
class UInputTestPlayerInput : public UPlayerInput
{
	GENERATED_BODY()

public:
	bool InputKey(const FInputKeyParams& Params) override;

	TArray<FString> SeenEvents;
};

// Carries input types as reflected properties, so their text forms can be read and written.
UCLASS()
class UInputTextHolder : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	FKey Key;

	UPROPERTY()
	FInputActionKeyMapping ActionMapping;

	UPROPERTY()
	TArray<FInputAxisKeyMapping> AxisMappings;

	UPROPERTY()
	FInputChord Chord;
};
