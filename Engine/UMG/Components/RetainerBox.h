#pragma once

// One child rendered into a texture of its own (on a phase of frames, or when invalidated) and
// drawn through an effect material. Headless nothing is rendered: the settings are kept for the
// game to read back, and the child is laid out as if the box were not there.

#include "CoreMinimal.h"
#include "Components/ContentWidget.h"
#include "UObject/ObjectPtr.h"

#include "RetainerBox.generated.h"

class UMaterialInstanceDynamic;
class UMaterialInterface;

UCLASS()
class URetainerBox : public UContentWidget
{
	GENERATED_BODY()

public:
	URetainerBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Renders on frame Phase of every PhaseCount frames (PhaseCount at least 1, Phase within it).
	UFUNCTION(BlueprintCallable, Category = "Retainer")
	void SetRenderingPhase(int32 RenderPhase, int32 TotalPhases);
	UFUNCTION(BlueprintCallable, Category = "Retainer")
	void SetRetainRendering(bool bInRetainRendering) { bRetainRender = bInRetainRendering; }
	bool IsRetainRendering() const { return bRetainRender; }
	// Asks for a render on the next frame (for render-on-invalidation boxes); nothing renders headless.
	UFUNCTION(BlueprintCallable, Category = "Retainer")
	void RequestRender() {}

	// A dynamic instance of the effect material, made on first call (null without one).
	UFUNCTION(BlueprintCallable, Category = "Retainer|Effect")
	UMaterialInstanceDynamic* GetEffectMaterial();
	UFUNCTION(BlueprintCallable, Category = "Retainer|Effect")
	void SetEffectMaterial(UMaterialInterface* InEffectMaterial);
	UMaterialInterface* GetEffectMaterialInterface() const { return EffectMaterial; }
	UFUNCTION(BlueprintCallable, Category = "Retainer|Effect")
	void SetTextureParameter(FName InTextureParameter) { TextureParameter = InTextureParameter; }
	FName GetTextureParameter() const { return TextureParameter; }

	int32 GetPhase() const { return Phase; }
	int32 GetPhaseCount() const { return PhaseCount; }

	UPROPERTY(EditAnywhere, Category = "Render Rules")
	bool bRetainRender = true;

	UPROPERTY(EditAnywhere, Category = "Render Rules")
	bool RenderOnInvalidation = false;

	UPROPERTY(EditAnywhere, Category = "Render Rules")
	bool RenderOnPhase = true;

	UPROPERTY(EditAnywhere, Category = "Render Rules")
	int32 Phase = 0;

	UPROPERTY(EditAnywhere, Category = "Render Rules")
	int32 PhaseCount = 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Effect")
	TObjectPtr<UMaterialInterface> EffectMaterial = nullptr;

	// The texture parameter of the effect material the rendered child goes into.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Effect")
	FName TextureParameter = FName(TEXT("Texture"));

protected:
	FName GetScreenWidgetType() const override;
	FVector2D ComputeDesiredSize() const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry) override;

	UPROPERTY(Transient)
	TObjectPtr<UMaterialInstanceDynamic> EffectMaterialInstance = nullptr;
};
