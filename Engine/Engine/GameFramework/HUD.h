#pragma once

// AHUD: the per-player HUD actor. Nothing is rendered headless: each drawn frame (PostRender)
// runs the DrawHUD hooks and ages the debug texts, and both are kept so code and tests can read
// what would have been drawn.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/ObjectPtr.h"

#include "HUD.generated.h"

class APawn;
class APlayerController;
class UFont;

// A line of debug text shown over an actor (or at a world location) for a while.
USTRUCT()
struct FDebugTextInfo
{
	GENERATED_BODY()

	UPROPERTY()
	TObjectPtr<AActor> SrcActor;

	UPROPERTY()
	FVector SrcActorOffset = FVector::ZeroVector;

	UPROPERTY()
	FVector SrcActorDesiredOffset = FVector::ZeroVector;

	UPROPERTY()
	FString DebugText;

	// Seconds left; the text stays until removed when Duration was 0.
	UPROPERTY()
	float TimeRemaining = 0.0f;

	UPROPERTY()
	float Duration = 0.0f;

	UPROPERTY()
	FColor TextColor = FColor::White;

	UPROPERTY()
	uint32 bAbsoluteLocation : 1 = 0;

	UPROPERTY()
	uint32 bKeepAttachedToActor : 1 = 0;

	UPROPERTY()
	uint32 bDrawShadow : 1 = 0;

	// Where the text was placed when it was added.
	UPROPERTY()
	FVector OrigActorLocation = FVector::ZeroVector;

	// Fonts come with the widget work; kept so callers can pass one.
	UFont* Font = nullptr;

	UPROPERTY()
	float FontScale = 1.0f;
};

UCLASS(Config = Game, Transient, NotPlaceable, Blueprintable)
class AHUD : public AActor
{
	GENERATED_BODY()

public:
	AHUD();

	// The controller that owns this HUD (its owner actor).
	UPROPERTY(BlueprintReadOnly, Category = "HUD")
	TObjectPtr<APlayerController> PlayerOwner;

	UPROPERTY(BlueprintReadWrite, Category = "HUD")
	uint32 bShowHUD : 1 = 1;

	UPROPERTY()
	uint32 bShowDebugInfo : 1 = 0;

	UPROPERTY()
	uint32 bShowHitBoxDebugInfo : 1 = 0;

	UPROPERTY()
	uint32 bShowOverlays : 1 = 0;

	UPROPERTY()
	uint32 bEnableDebugTextShadow : 1 = 0;

	// Debug categories switched on with ShowDebug.
	UPROPERTY(Config)
	TArray<FName> DebugDisplay;

	UPROPERTY()
	TArray<FDebugTextInfo> DebugTextList;

	// Toggles bShowHUD.
	UFUNCTION(Exec, BlueprintCallable, Category = "HUD")
	virtual void ShowHUD();

	// Toggles a debug category; no name toggles the debug display as a whole.
	UFUNCTION(Exec)
	virtual void ShowDebug(FName DebugType = NAME_None);

	bool ShouldDisplayDebug(const FName& DebugName) const;

	UFUNCTION(BlueprintPure, Category = "HUD")
	APlayerController* GetOwningPlayerController() const;

	UFUNCTION(BlueprintPure, Category = "HUD")
	APawn* GetOwningPawn() const;

	// ---- Drawing ----

	// One drawn frame: the DrawHUD hooks when the HUD is shown, then the debug texts age by
	// RenderDelta (expired ones are removed).
	virtual void PostRender(float RenderDelta = 0.0f);

	// The HUD's own drawing; the base counts the frame and calls ReceiveDrawHUD.
	virtual void DrawHUD();

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveDrawHUD(int32 SizeX, int32 SizeY);

	// Frames DrawHUD ran for.
	int32 GetNumDrawnFrames() const { return NumDrawnFrames; }

	// ---- Debug text ----

	// Adds (or, unless bSkipOverwriteCheck, replaces the text of) a debug line on SrcActor;
	// Duration 0 keeps it until removed.
	void AddDebugText(const FString& DebugText, AActor* SrcActor = nullptr, float Duration = 0.0f, FVector Offset = FVector::ZeroVector, FVector DesiredOffset = FVector::ZeroVector, FColor TextColor = FColor::White, bool bSkipOverwriteCheck = false, bool bAbsoluteLocation = false, bool bKeepAttachedToActor = false, UFont* InFont = nullptr, float FontScale = 1.0f, bool bDrawShadow = false);

	// Removes SrcActor's lines (the timed ones stay when bLeaveDurationText).
	UFUNCTION(BlueprintCallable, Category = "HUD")
	void RemoveDebugText(AActor* SrcActor, bool bLeaveDurationText = false);

	UFUNCTION(BlueprintCallable, Category = "HUD")
	void RemoveAllDebugStrings();

	void PostInitializeComponents() override;

protected:
	int32 NumDrawnFrames = 0;
};
