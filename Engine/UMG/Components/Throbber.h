/*
 * Declares a widget whose desired size depends on just two settings, the piece count and the image
 * size. The animation flags do not enter that size, so switching them leaves the desired size
 * unchanged.
 */
#pragma once

// UThrobber: a row of pieces that bounce and fade to show work in progress.

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Styling/SlateBrush.h"

#include "Throbber.generated.h"

UCLASS()
class UThrobber : public UWidget
{
	GENERATED_BODY()

public:
	UThrobber(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// 1..25 pieces.
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetNumberOfPieces(int32 InNumberOfPieces);
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetAnimateHorizontally(bool bInAnimateHorizontally) { bAnimateHorizontally = bInAnimateHorizontally; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetAnimateVertically(bool bInAnimateVertically) { bAnimateVertically = bInAnimateVertically; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetAnimateOpacity(bool bInAnimateOpacity) { bAnimateOpacity = bInAnimateOpacity; }

	// Values outside 1 to 25 written here directly are kept, but the size calculation clamps them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	int32 NumberOfPieces = 3;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool bAnimateHorizontally = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool bAnimateVertically = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool bAnimateOpacity = true;

	// Its ImageSize is the size of one piece: three pieces of 16 by 16 ask for 48 by 16.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FSlateBrush Image;

protected:
	// The pieces side by side.
	FVector2D ComputeDesiredSize() const override;
};
