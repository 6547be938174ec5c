#pragma once

// UDebugWindowUserWidget: the developer window that tells which build runs. Its blueprint draws
// the texts; the native part hands it the build type and when the game module was compiled.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"

#include "DebugWindowUserWidget.generated.h"

UCLASS()
class UDebugWindowUserWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	bool Initialize() override;

	// The compiler's texts for when this module was built: "Mmm dd yyyy" (the day padded with a
	// blank) and "hh:mm:ss".
	static FName GetCompileDate();
	static FName GetCompileTime();

	UFUNCTION(BlueprintImplementableEvent, Category = "Debug")
	void SetBuildType(const FName& name);

	UFUNCTION(BlueprintImplementableEvent, Category = "Debug")
	void SetCompileDate(const FName& Date, const FName& Time);

	UFUNCTION(BlueprintImplementableEvent, Category = "Debug")
	void SetProjectRevision(const FName& Name);

	UFUNCTION(BlueprintImplementableEvent, Category = "Debug")
	void ShowWidget();

	UFUNCTION(BlueprintImplementableEvent, Category = "Debug")
	void HideWidget();
};
