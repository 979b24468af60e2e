/*
 * Builds a widget class from an asset's JSON fields and, when a root is given, a template widget
 * tree inside that class. Load takes what it needs from the shared root reader, settles the
 * parent, makes the class and hands the layout to FLayoutReader. The layout is read depth first,
 * ReadWidget and ReadChildren calling each other, with one set of names covering the whole tree.
 * Errors are filed under the JSON pointer of the value at fault, and a widget that fails does not
 * stop its siblings.
 */
#include "WidgetBlueprintContent.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetBlueprintGeneratedClass.h"
#include "Blueprint/WidgetTree.h"
#include "BlueprintClassFields.h"
#include "Components/PanelWidget.h"
#include "ContentAsset.h"
#include "ContentErrorList.h"
#include "ContentObjectReader.h"
#include "JsonPointer.h"
#include "UObject/PropertyImport.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	using EPresence = FContentObjectReader::EPresence;

	// Spells a class as C++ does, for messages: prefix first, so the class named Button reads as
	// UButton.
	FString ClassNameOf(const UClass& Class)
	{
		return Class.GetPrefixCPP() + Class.GetName();
	}

	// Reads a layout's widgets into the template tree, every error of every widget at once.
	class FLayoutReader
	{
	public:
		FLayoutReader(UWidgetTree& InTree, FContentErrorList& InErrors)
			: Tree(InTree)
			, Errors(InErrors)
		{
		}

		// Null when the widget cannot be made; its children are read all the same, for their errors.
		UWidget* ReadWidget(const FJsonObject& Fields, const FString& Pointer)
		{
			FContentObjectReader Reader(Fields, Pointer, Errors);
			FString Name;
			FString ClassPath;
			// CheckName runs only on a name that was read. A name that passes is taken from then
			// on, even if the class below turns out unusable, so a later duplicate is still
			// reported.
			const bool bNamed = Reader.ReadString(TEXT("name"), Name) && CheckName(Name, Reader.PointerOf(TEXT("name")));
			UClass* Class = Reader.ReadString(TEXT("class"), ClassPath) ? ResolveWidgetClass(ClassPath, Reader.PointerOf(TEXT("class"))) : nullptr;
			const FJsonObject* Properties = Reader.ReadObject(TEXT("properties"), EPresence::Optional);
			const TArray<FJsonValue>* Children = Reader.ReadArray(TEXT("children"), EPresence::Optional);
			Reader.RejectUnknownFields();

			// The outer is the tree, not the parent panel, which is why names must be unique over
			// the whole layout and not just among siblings.
			UWidget* Widget = bNamed && Class ? NewObject<UWidget>(&Tree, Class, FName(*Name), RF_Public | RF_ArchetypeObject) : nullptr;
			if (Widget && Properties)
			{
				const FPropertyImportResult Result = ImportObjectProperties(*Widget, *Properties, EPropertyWriteContext::PlacedInstance);
				Errors.AddImportErrors(Reader.PointerOf(TEXT("properties")), Result);
			}
			if (Children)
			{
				// Casting a null widget gives a null panel, so a widget that could not be made
				// gets no "not a panel" error on top of its own.
				UPanelWidget* Panel = Cast<UPanelWidget>(Widget);
				if (Widget && !Panel)
				{
					Errors.Add(Reader.PointerOf(TEXT("children")),
						FString::Printf(TEXT("'%s' is a %s, not a panel: only panels hold children"), *Name, *ClassNameOf(*Class)));
				}
				ReadChildren(*Children, Reader.PointerOf(TEXT("children")), Panel);
			}
			return Widget;
		}

	private:
		// With a null Panel the children are read for their errors only and attached to nothing.
		void ReadChildren(const TArray<FJsonValue>& Children, const FString& Pointer, UPanelWidget* Panel)
		{
			for (int32 Index = 0; Index < Children.Num(); ++Index)
			{
				const FString ChildPointer = FJsonPointer::Append(Pointer, Index);
				const FJsonObject* Fields = Children[Index].TryGetObject();
				if (!Fields)
				{
					Errors.Add(ChildPointer, FContentObjectReader::WrongType(TEXT("a widget object"), Children[Index]));
					continue;
				}
				UWidget* Child = ReadWidget(*Fields, ChildPointer);
				// A child that failed is left out, and the rest keep the order of the array.
				if (Panel && Child)
				{
					Panel->AddChild(Child);
				}
			}
		}

		bool CheckName(const FString& Name, const FString& Pointer)
		{
			// Members bind to widgets by these names, and object paths are made of them.
			if (Name.Contains(TEXT(".")) || Name.Contains(TEXT(":")) || Name.Contains(TEXT("/")))
			{
				Errors.Add(Pointer, FString::Printf(TEXT("'%s' cannot name a widget: a name holds no '.', ':' or '/'"), *Name));
				return false;
			}
			// Tested and stored as FName, the form the widget is named by, so two spellings that
			// make one FName count as duplicates.
			const FName WidgetName(*Name);
			// The empty name would have a name made up for it, which a later widget may be given.
			if (WidgetName.IsNone())
			{
				Errors.Add(Pointer, FString::Printf(TEXT("'%s' cannot name a widget: it is the empty name"), *Name));
				return false;
			}
			if (Names.Contains(WidgetName))
			{
				Errors.Add(Pointer, FString::Printf(TEXT("the name '%s' is taken by another widget of this layout"), *Name));
				return false;
			}
			Names.Add(WidgetName);
			return true;
		}

		// Stops at the first failing test, so a bad class gives one message. A non-null result is
		// a concrete native widget class, which ReadWidget can instantiate.
		UClass* ResolveWidgetClass(const FString& Path, const FString& Pointer)
		{
			if (!Path.StartsWith(TEXT("/Script/")))
			{
				Errors.Add(Pointer, FString::Printf(TEXT("'%s' is not a native class path (/Script/Module.Class): a layout is made of native widgets"), *Path));
				return nullptr;
			}
			UClass* Class = FindObject<UClass>(nullptr, *Path);
			if (!Class)
			{
				Errors.Add(Pointer, FString::Printf(TEXT("no such class: '%s'"), *Path));
				return nullptr;
			}
			if (!Class->IsChildOf(UWidget::StaticClass()))
			{
				Errors.Add(Pointer, FString::Printf(TEXT("not a widget: '%s' (%s) is not a subclass of UWidget"), *Path, *ClassNameOf(*Class)));
				return nullptr;
			}
			if (Class->IsChildOf(UUserWidget::StaticClass()))
			{
				Errors.Add(Pointer, FString::Printf(TEXT("'%s' is a user widget: a layout's widgets are native widgets"), *Path));
				return nullptr;
			}
			if (Class->HasAnyClassFlags(CLASS_Abstract))
			{
				Errors.Add(Pointer, FString::Printf(TEXT("'%s' is abstract"), *Path));
				return nullptr;
			}
			return Class;
		}

		UWidgetTree& Tree;
		FContentErrorList& Errors;
		// Shared by every level of the tree, so one reader serves one layout.
		TSet<FName> Names;
	};
}

void FWidgetBlueprintContent::Load(const FContentAsset& Asset)
{
	FContentObjectReader& Root = Asset.Root;
	FContentErrorList& Errors = Asset.Errors;
	const FBlueprintClassFields Fields(Asset);
	const FJsonObject* RootWidget = Root.ReadObject(TEXT("root"), EPresence::Optional);
	Root.RejectUnknownFields();
	UClass* Parent = Fields.GetParent();
	// This return and the next come before the layout is read, so widget errors appear only once
	// the parent is accepted.
	if (!Parent)
	{
		return;
	}
	if (!Parent->IsChildOf(UUserWidget::StaticClass()))
	{
		Errors.Add(TEXT("/parent"), FString::Printf(TEXT("not a user widget: '%s' (%s) is not a subclass of UUserWidget"), *Fields.GetParentPath(),
									  *ClassNameOf(*Parent)));
		return;
	}
	// The unchecked cast rests on MakeClass being asked for exactly this class type.
	UWidgetBlueprintGeneratedClass* Class = static_cast<UWidgetBlueprintGeneratedClass*>(Fields.MakeClass(UWidgetBlueprintGeneratedClass::StaticClass()));
	if (RootWidget)
	{
		Class->WidgetTree = NewObject<UWidgetTree>(Class, UWidgetTree::StaticClass(), FName(TEXT("WidgetTree")), RF_Public | RF_ArchetypeObject);
		FLayoutReader Reader(*Class->WidgetTree, Errors);
		Class->WidgetTree->RootWidget = Reader.ReadWidget(*RootWidget, TEXT("/root"));
	}
}
