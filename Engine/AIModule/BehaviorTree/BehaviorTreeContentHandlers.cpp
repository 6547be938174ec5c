/*
 * Turns content documents into blackboard and behaviour tree assets, and registers a handler for
 * each of the two kinds during static initialisation. Each BuildAsset creates its object in the
 * context's package, writes the plain members through reflection, then handles the nested part
 * itself: the key list of a blackboard or the node hierarchy of a tree. FTreeBuilder walks that
 * hierarchy by recursion between BuildNode and AddChild, reporting through the load context. Order
 * matters: parent keys and the tree's blackboard must be in place before keys are looked up. A bad
 * key or node is dropped, while the asset is still returned.
 */
#include "BehaviorTree/BehaviorTreeContentHandlers.h"

#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "BehaviorTree/BTCompositeNode.h"
#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"
#include "Content/ContentPropertyWriter.h"
#include "Content/ContentValue.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

namespace BehaviorTreeContentHandlersPrivate
{
// RF_Public lets other packages refer to the asset; RF_Standalone marks it to be kept even when
// nothing refers to it.
const EObjectFlags AssetFlags = RF_Public | RF_Standalone;

UObject* NewAsset(FContentLoadContext& Context, UClass* Class)
{
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = Context.GetPackage();
	Params.Name = FName(*Context.GetAssetName());
	Params.SetFlags = AssetFlags;
	return StaticConstructObject_Internal(Params);
}

// Members of Document other than SkipKeys set as properties of Asset; false when any failed.
bool ApplyAssetMembers(FContentLoadContext& Context, UObject* Asset, const FContentValue& Document, const TArray<FString>& SkipKeys)
{
	// ApplyToObject returns how many members failed, so zero means success. Both BuildAsset
	// methods go on with the asset either way.
	return FContentPropertyWriter(Context).ApplyToObject(Asset, Document, FString(), SkipKeys) == 0;
}

// "Bool" -> UBlackboardKeyType_Bool; class paths and names work too.
UClass* ResolveKeyTypeClass(const FString& TypeText, FString& OutProblem)
{
	static const TCHAR* const ShortNames[] = {TEXT("Bool"), TEXT("Int"), TEXT("Float"), TEXT("Vector"), TEXT("Rotator"), TEXT("Object"), TEXT("Class"), TEXT("Enum"),
		TEXT("Name"), TEXT("String")};
	for (const TCHAR* Short : ShortNames)
	{
		// Case is ignored in the comparison, but the class name takes the table's spelling: "int"
		// gives BlackboardKeyType_Int.
		if (TypeText.Equals(Short, ESearchCase::IgnoreCase))
		{
			return FContentLoadContext::ResolveClass(FString(TEXT("BlackboardKeyType_")) + Short, UBlackboardKeyType::StaticClass(), OutProblem);
		}
	}
	UClass* Class = FContentLoadContext::ResolveClass(TypeText, UBlackboardKeyType::StaticClass(), OutProblem);
	// An abstract class cannot be instantiated, so it gets the same outcome as a failed lookup:
	// null plus a problem text for the caller to report.
	if (Class != nullptr && Class->HasAnyClassFlags(CLASS_Abstract))
	{
		OutProblem = FString::Printf(TEXT("%s is abstract"), *Class->GetName());
		return nullptr;
	}
	return Class;
}

// Builds one tree's nodes; a node with a problem is reported and left out with its branch.
class FTreeBuilder
{
public:
	FTreeBuilder(FContentLoadContext& InContext, UBehaviorTree& InTree)
		: Context(InContext)
		, Tree(InTree)
	{
	}

	// Null when the value is not a usable composite. Because BuildNode is given the composite
	// base, a task named as the root is refused there with a report.
	UBTCompositeNode* BuildComposite(const FContentValue& Value, const FString& Path)
	{
		return Cast<UBTCompositeNode>(BuildNode(Value, Path, UBTCompositeNode::StaticClass()));
	}

private:
	// A node of RequiredBase with its properties, services, decorators (none here) and children.
	UBTNode* BuildNode(const FContentValue& Value, const FString& Path, UClass* RequiredBase)
	{
		if (!Value.IsObject())
		{
			Context.AddError(Path, FString::Printf(TEXT("expected a node object, got %s; the node is left out"), Value.DescribeType()));
			return nullptr;
		}
		const FContentValue* ClassValue = Value.Find(TEXT("Class"));
		if (ClassValue == nullptr || !ClassValue->IsString())
		{
			Context.AddError(Path + TEXT(".Class"), TEXT("missing node class; the node is left out"));
			return nullptr;
		}
		FString Problem;
		UClass* Class = FContentLoadContext::ResolveClass(ClassValue->AsString(), RequiredBase, Problem);
		// Abstract classes join the failed lookups here, so both are reported by the single branch
		// below with their own problem text.
		if (Class != nullptr && Class->HasAnyClassFlags(CLASS_Abstract))
		{
			Problem = FString::Printf(TEXT("%s is abstract"), *Class->GetName());
			Class = nullptr;
		}
		if (Class == nullptr)
		{
			Context.AddError(Path + TEXT(".Class"), Problem + TEXT("; the node is left out"));
			return nullptr;
		}
		// The tree is the outer of every node, at whatever depth, so the nodes live in the tree's
		// package.
		UBTNode* Node = NewObject<UBTNode>(&Tree, Class);
		if (const FContentValue* NameValue = Value.Find(TEXT("Name")))
		{
			if (NameValue->IsString())
			{
				Node->NodeName = NameValue->AsString();
			}
		}
		if (const FContentValue* Properties = Value.Find(TEXT("Properties")))
		{
			// Properties come before services and children: when they fail, the branch is
			// abandoned here and nothing below this node is built or reported.
			if (!ApplyNodeProperties(*Node, *Properties, Path + TEXT(".Properties")))
			{
				return nullptr;
			}
		}
		for (const TCHAR* Member : {TEXT("Services"), TEXT("Children"), TEXT("Decorators")})
		{
			const FContentValue* List = Value.Find(Member);
			if (List == nullptr)
			{
				continue;
			}
			if (!List->IsArray())
			{
				Context.AddError(Path + TEXT(".") + Member, FString::Printf(TEXT("expected an array, got %s"), List->DescribeType()));
				continue;
			}
			// Services fit composites and tasks, Children fit composites alone, and Decorators are
			// never taken here. A task with a Children list is reported but stays in the tree
			// without them.
			const bool bWanted = FString(Member) == TEXT("Services") ? (Node->IsA<UBTCompositeNode>() || Node->IsA<UBTTaskNode>())
				: FString(Member) == TEXT("Children") ? Node->IsA<UBTCompositeNode>() : false;
			if (!bWanted)
			{
				// Decorators are listed on the child they gate.
				if (FString(Member) != TEXT("Decorators"))
				{
					Context.AddError(Path + TEXT(".") + Member, FString::Printf(TEXT("a %s has no %s; they are left out"), *Class->GetName(), Member));
				}
				continue;
			}
			for (int32 Index = 0; Index < List->Num(); ++Index)
			{
				// The path grows with each level, so a report points at the exact element, such as
				// Root.Children[0].Services[1].
				const FString ItemPath = FString::Printf(TEXT("%s.%s[%d]"), *Path, Member, Index);
				if (FString(Member) == TEXT("Services"))
				{
					// A service that failed comes back as null and was reported by BuildNode, so
					// it is skipped and its siblings still load.
					if (UBTService* Service = Cast<UBTService>(BuildNode((*List)[Index], ItemPath, UBTService::StaticClass())))
					{
						if (UBTCompositeNode* Composite = Cast<UBTCompositeNode>(Node))
						{
							Composite->AddService(Service);
						}
						else
						{
							// This cast cannot give null: bWanted let only composites and tasks
							// through, and the composite case was taken above.
							Cast<UBTTaskNode>(Node)->AddService(Service);
						}
					}
				}
				else
				{
					AddChild(*Cast<UBTCompositeNode>(Node), (*List)[Index], ItemPath);
				}
			}
		}
		return Node;
	}

	void AddChild(UBTCompositeNode& Parent, const FContentValue& Value, const FString& Path)
	{
		// The base is plain UBTNode because a child may be a composite or a task, which share no
		// narrower base here. Decorators and services pass this lookup too, hence the check below.
		UBTNode* Child = BuildNode(Value, Path, UBTNode::StaticClass());
		if (Child == nullptr)
		{
			return;
		}
		if (!Child->IsA<UBTCompositeNode>() && !Child->IsA<UBTTaskNode>())
		{
			Context.AddError(Path + TEXT(".Class"), FString::Printf(TEXT("%s is not a composite or a task; the node is left out"), *Child->GetClass()->GetName()));
			return;
		}
		// The child is attached before its decorators are built, since they are stored in the
		// entry that AddChild returns. Nothing in the loop adds another child to Parent, so the
		// reference stays usable.
		FBTCompositeChild& Entry = Parent.AddChild(Child);
		if (const FContentValue* Decorators = Value.Find(TEXT("Decorators")))
		{
			// A Decorators value that is not an array gives no iterations and no message here,
			// because BuildNode reported it while building the child.
			for (int32 Index = 0; Decorators->IsArray() && Index < Decorators->Num(); ++Index)
			{
				const FString ItemPath = FString::Printf(TEXT("%s.Decorators[%d]"), *Path, Index);
				if (UBTDecorator* Decorator = Cast<UBTDecorator>(BuildNode((*Decorators)[Index], ItemPath, UBTDecorator::StaticClass())))
				{
					Entry.Decorators.Add(Decorator);
				}
			}
		}
	}

	// Key selectors take a key name, checked against the tree's blackboard; the rest goes
	// through reflection. False (reported) when anything did not fit.
	bool ApplyNodeProperties(UBTNode& Node, const FContentValue& Properties, const FString& Path)
	{
		if (!Properties.IsObject())
		{
			Context.AddError(Path, FString::Printf(TEXT("expected an object, got %s; the node is left out"), Properties.DescribeType()));
			return false;
		}
		bool bOk = true;
		TArray<FString> SelectorKeys;
		for (int32 Index = 0; Index < Properties.Num(); ++Index)
		{
			const FString& Member = Properties.GetKey(Index);
			const FStructProperty* StructProperty = CastField<FStructProperty>(Node.GetClass()->FindPropertyByName(FName(*Member)));
			// Handled here are only selector properties given as a string. Unknown members, other
			// types and selectors written in another form are left to the property writer below.
			if (StructProperty == nullptr || StructProperty->Struct != FBlackboardKeySelector::StaticStruct() || !Properties[Index].IsString())
			{
				continue;
			}
			// Remembered so that the property writer skips the member instead of trying to write a
			// string into a struct.
			SelectorKeys.Add(Member);
			FBlackboardKeySelector* Selector = StructProperty->ContainerPtrToValuePtr<FBlackboardKeySelector>(&Node);
			Selector->SelectedKeyName = FName(*Properties[Index].AsString());
			// The name None means that no key is selected, so there is nothing to check and the
			// node is kept.
			if (Selector->SelectedKeyName.IsNone())
			{
				continue;
			}
			// Any real key name needs a blackboard to resolve against. With "BlackboardKey":
			// "Target" and no BlackboardAsset, the node fails. The loop carries on so that further
			// bad selectors are reported in the same load.
			if (Tree.BlackboardAsset == nullptr)
			{
				Context.AddError(Path + TEXT(".") + Member, FString::Printf(TEXT("key %s, but the tree has no blackboard; the node is left out"), *Properties[Index].AsString()));
				bOk = false;
			}
			else if (!Selector->ResolveSelectedKey(*Tree.BlackboardAsset))
			{
				Context.AddError(Path + TEXT(".") + Member, FString::Printf(TEXT("%s has no key %s of a type the node takes; the node is left out"),
					*Tree.BlackboardAsset->GetName(), *Properties[Index].AsString()));
				bOk = false;
			}
		}
		// Runs even after a selector has failed, so one load reports the problems of all
		// properties.
		if (FContentPropertyWriter(Context).ApplyToObject(&Node, Properties, Path, SelectorKeys) > 0)
		{
			bOk = false;
		}
		if (!bOk)
		{
			Context.AddError(Path, FString::Printf(TEXT("the %s node is left out"), *Node.GetClass()->GetName()));
		}
		return bOk;
	}

	// Both are held by reference, so the builder must not outlive the BuildAsset call that creates
	// it on the stack.
	FContentLoadContext& Context;
	UBehaviorTree& Tree;
};
}

// ---- Blackboards ----

UObject* FBlackboardDataContentHandler::BuildAsset(FContentLoadContext& Context, const FContentValue& Document)
{
	using namespace BehaviorTreeContentHandlersPrivate;
	UBlackboardData* Asset = Cast<UBlackboardData>(NewAsset(Context, UBlackboardData::StaticClass()));
	if (Asset == nullptr)
	{
		return nullptr;
	}
	ApplyAssetMembers(Context, Asset, Document, {TEXT("Type"), TEXT("Keys")});
	// Parent is among the members just written, so inherited keys can be refreshed only now, and
	// must be before the loop looks up and adds keys.
	Asset->UpdateParentKeys();

	const FContentValue* Keys = Document.Find(TEXT("Keys"));
	if (Keys == nullptr)
	{
		return Asset;
	}
	if (!Keys->IsArray())
	{
		Context.AddError(TEXT("Keys"), FString::Printf(TEXT("expected an array, got %s"), Keys->DescribeType()));
		return Asset;
	}
	for (int32 Index = 0; Index < Keys->Num(); ++Index)
	{
		const FContentValue& Key = (*Keys)[Index];
		const FString KeyName = Key.GetString(TEXT("Name"));
		// The path carries index and name, as in Keys[2] (Target), so an entry without a name can
		// still be found by its position.
		const FString Path = FString::Printf(TEXT("Keys[%d] (%s)"), Index, *KeyName);
		if (!Key.IsObject() || KeyName.IsEmpty())
		{
			Context.AddError(Path + TEXT(".Name"), TEXT("a key needs a name; the key is left out"));
			continue;
		}
		FString Problem;
		UClass* TypeClass = ResolveKeyTypeClass(Key.GetString(TEXT("Type")), Problem);
		if (TypeClass == nullptr)
		{
			Context.AddError(Path + TEXT(".Type"), Problem + TEXT("; the key is left out"));
			continue;
		}
		// The first key of a name wins: a second "Target" is reported and skipped, leaving the
		// earlier one untouched.
		if (Asset->GetKeyID(FName(*KeyName)) != FBlackboard::InvalidKey)
		{
			Context.AddError(Path + TEXT(".Name"), TEXT("the name is taken already; the key is left out"));
			continue;
		}
		UBlackboardKeyType* KeyType = Asset->AddKeyOfClass(FName(*KeyName), TypeClass);
		if (KeyType == nullptr)
		{
			Context.AddError(Path, TEXT("the blackboard holds no more keys; the key is left out"));
			continue;
		}
		// AddKeyOfClass appended the entry, so it is the last one. Both Pop calls below rely on
		// this too.
		FBlackboardEntry& Entry = Asset->Keys.Last();
		Entry.EntryDescription = Key.GetString(TEXT("Description"));
		// The three skipped members belong to the entry or were used already. The rest, such as
		// BaseClass, are properties of the key type object.
		if (FContentPropertyWriter(Context).ApplyToObject(KeyType, Key, Path, {TEXT("Name"), TEXT("Type"), TEXT("Description")}) > 0)
		{
			Asset->Keys.Pop();
			Context.AddError(Path, TEXT("the key is left out"));
			continue;
		}
		if (UBlackboardKeyType_Enum* EnumKey = Cast<UBlackboardKeyType_Enum>(KeyType))
		{
			// Must follow the property writer, which fills in EnumName. A name that resolves to no
			// enum drops the key; an enum key without any name is kept.
			EnumKey->ResolveEnumType();
			if (EnumKey->EnumType == nullptr && !EnumKey->EnumName.IsEmpty())
			{
				Context.AddError(Path + TEXT(".EnumName"), FString::Printf(TEXT("no enum %s; the key is left out"), *EnumKey->EnumName));
				Asset->Keys.Pop();
			}
		}
	}
	return Asset;
}

FString FBlackboardDataContentHandler::GetAssetClassPath(const FContentValue& /*Document*/) const
{
	return UBlackboardData::StaticClass()->GetPathName();
}

// ---- Trees ----

UObject* FBehaviorTreeContentHandler::BuildAsset(FContentLoadContext& Context, const FContentValue& Document)
{
	using namespace BehaviorTreeContentHandlersPrivate;
	UBehaviorTree* Tree = Cast<UBehaviorTree>(NewAsset(Context, UBehaviorTree::StaticClass()));
	if (Tree == nullptr)
	{
		return nullptr;
	}
	// The blackboard first: selectors are checked against it.
	ApplyAssetMembers(Context, Tree, Document, {TEXT("Type"), TEXT("Root")});
	if (Tree->BlackboardAsset != nullptr)
	{
		// Refreshes inherited keys before any node is built, so that selectors can also name a key
		// from a parent blackboard.
		Tree->BlackboardAsset->UpdateParentKeys();
	}
	const FContentValue* Root = Document.Find(TEXT("Root"));
	if (Root == nullptr)
	{
		Context.AddError(TEXT("Root"), TEXT("missing; the tree will not run"));
		return Tree;
	}
	FTreeBuilder Builder(Context, *Tree);
	// Stays null when the root was refused; the errors are in the context by then and the tree
	// asset is returned regardless.
	Tree->RootNode = Builder.BuildComposite(*Root, TEXT("Root"));
	return Tree;
}

FString FBehaviorTreeContentHandler::GetAssetClassPath(const FContentValue& /*Document*/) const
{
	return UBehaviorTree::StaticClass()->GetPathName();
}

namespace BehaviorTreeContentHandlersPrivate
{
// Registered when the AI module is linked in.
const bool bHandlersRegistered = []()
{
	// Runs during static initialisation, so the registry's Get must work before main starts. The
	// names are the values of a document's Type member.
	FContentAssetTypeRegistry::Get().RegisterHandler(FName(TEXT("BlackboardData")), MakeShared<FBlackboardDataContentHandler>());
	FContentAssetTypeRegistry::Get().RegisterHandler(FName(TEXT("BehaviorTree")), MakeShared<FBehaviorTreeContentHandler>());
	return true;
}();
}
