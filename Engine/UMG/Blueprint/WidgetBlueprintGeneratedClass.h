#pragma once

// Classes made from widget blueprint content files. Each is a UClass made with
// UClass::CreateDerivedClass on its parent (UUserWidget, a native subclass or another widget
// blueprint class); its default values live in its default object. What a class cannot hold
// itself is kept here, per class: the template widget tree every instance copies and the
// animations the blueprint declares. UUserWidget::Initialize calls InitializeWidget, which
// copies the tree and binds the instance's BindWidget / BindWidgetAnim properties.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Set.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"

#include <mutex>

class UClass;
class UUserWidget;
class UWidgetAnimation;
class UWidgetTree;

struct FWidgetBlueprintClassData
{
	UClass* Class = nullptr;
	// The content path of the blueprint ("/Game/UI/WBP_Menu").
	FString AssetPath;
	// The widgets every instance copies (kept inside the class); null when the blueprint has no
	// tree of its own and uses its parent blueprint's.
	UWidgetTree* WidgetTree = nullptr;
	// The animations the blueprint declares, in file order (shared by all instances).
	TArray<UWidgetAnimation*> Animations;
};

class FWidgetBlueprintGeneratedClass
{
public:
	// Records a widget blueprint class's data (the content loader does this once per class). The
	// class must live as long as the program, as loaded classes do (they are rooted).
	static void RegisterClass(const FWidgetBlueprintClassData& Data);
	// Null for classes that did not come from a widget blueprint file.
	static const FWidgetBlueprintClassData* FindClassData(const UClass* Class);
	// Whether the class (not its parents) was made from a widget blueprint file.
	static bool IsWidgetBlueprintClass(const UClass* Class);
	// Whether the class or one of its parents was.
	static bool HasWidgetBlueprintInChain(const UClass* Class);

	// The tree instances of Class copy: its own, else its nearest parent blueprint's; null for
	// native classes.
	static UWidgetTree* FindWidgetTreeTemplate(const UClass* Class);
	// The animations of the class and its parent blueprints, parents' first (a blueprint's
	// animation replaces a parent's of the same name).
	static void GetAnimations(const UClass* Class, TArray<UWidgetAnimation*>& OutAnimations);
	static UWidgetAnimation* FindAnimation(const UClass* Class, FName AnimationName);

	// Gives a new instance of a widget blueprint class its copy of the class's tree (widgets,
	// slots and their values; nested user widgets initialized for the same player), then binds
	// its BindWidget / BindWidgetOptional and BindWidgetAnim / BindWidgetAnimOptional properties
	// and the same-named object properties of widgets marked as variables. A missing required
	// binding is reported once per class and left null. Nothing for native classes.
	static void InitializeWidget(UUserWidget* Widget);

private:
	static void BindProperties(UUserWidget* Widget);
	// True the first time a class reports its binding problems.
	static bool ClaimBindingReport(const UClass* Class);

	static std::recursive_mutex& GetMutex();
	static TMap<const UClass*, TSharedPtr<FWidgetBlueprintClassData>>& GetClassData();
	static TSet<const UClass*>& GetReportedClasses();
};
