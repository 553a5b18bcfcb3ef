<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>حقوق النشر © %1 مؤلفو Kestrix4K. جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>تنزيل التحديث</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>البحث عن الدليل وتحديثات Kestrix</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>تأكد من اتصالك بالإنترنت. اضغط زر &quot;تنزيل التحديث&quot; للاتصال بالإنترنت والعثور على دليل المستخدم وإصدار جديد من البرنامج.</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>اسم الملف: Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>الإصدار: %1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>البناء: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>التعليقات التوضيحية</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>اختيار اللون:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>عرض الخط:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>حجم الخط:</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>نوع الخط:</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>إعدادات التعليقات</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>الشفافية:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>BaseCameraSettingForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>إعدادات الكاميرا</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>حجم الإخراج</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>وضع الصورة</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>صورة/نص</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>التعريض التلقائي</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>إصدار البرنامج الثابت: </translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>توازن الأبيض التلقائي</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>إعادة ضبط المصنع</translation>
    </message>
</context>
<context>
    <name>BrightnessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CaptureDiscard</name>
    <message>
        <source>It is a folder.</source>
        <translation>هذا مجلد.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>و%1 غيرها</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>تعذر الحفظ في %1: %2</translation>
    </message>
</context>
<context>
    <name>CloudForm</name>
    <message>
        <source>E-mail</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>محرك سحابي</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>تخزين سحابي</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>شبكة اجتماعية</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>لم يكتمل تسجيل الدخول في المتصفح.</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>تسجيل الدخول إلى هذه الخدمة غير مُعد.</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>تعذر انتظار المتصفح لتسجيل الدخول.</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>تم رفض تسجيل الدخول.</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>لم تسمح الخدمة بتسجيل الدخول.</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>تعذر إكمال تسجيل الدخول.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>تعذر فتح متصفح الويب.</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>تم إلغاء الرفع.</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>اكتمل الرفع.</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>الملف كبير جدًا. يجب أن يكون أقل من 350 ميغابايت</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>سيتوقف الرفع.
يرجى رفع الملفات مرة أخرى.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>تعذر تحليل الاستجابة (JSON).</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>يرجى التحقق من الشبكة.</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>حدثت استجابة غير متوقعة.
يرجى رفع الملفات مرة أخرى.</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>انتهت صلاحية تسجيل الدخول. يرجى تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>هل تريد متابعة الرفع السابق؟</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>يرجى تحديد ملف واحد على الأقل.</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>لقد حددت %1 ملفًا بالفعل.
يرجى تحديد أقل من 30 ملفًا للرفع.</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>اكتمل الرفع. لم يصل %1 من %2 ملفًا.</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> فشل رفع %1. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>تعذر فتح الملف للقراءة.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>هل تريد بالتأكيد إيقاف رفع الملفات؟</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>تهيئة</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>اختر تردد التيار الكهربائي</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 هرتز (الأمريكتان، اليابان،
كوريا، تايوان)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 هرتز (مناطق أخرى)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>قلب رأسي</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>انعكاس</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
</context>
<context>
    <name>FrameRateForm</name>
    <message>
        <source>StatusForm2</source>
        <translation>StatusForm2</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>IUrlOpener</name>
    <message>
        <source>No program is set up to open this link.</source>
        <translation>لا يوجد برنامج مُعد لفتح هذا الرابط.</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>البحث عن مصدر الفيديو</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>ضبط تلقائي</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>تجميد</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>التقاط صورة ثابتة</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>تصوير فاصل زمني</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>إعدادات التعليقات</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>هل تريد إيقاف الفاصل الزمني؟</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>هل تريد إيقاف التسجيل؟</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>تم قطع الاتصال.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>لا توجد مساحة كافية على القرص لحفظ الملف.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>تعذر حفظ الصورة!</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>انقطاع الشبكة</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>يرجى التحقق من اتصال الشبكة.</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>الاتصال بعنوان IP</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>تعذر الاتصال بالخادم.</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>تعذر استلام البيانات من الخادم.</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>يرجى التحقق من مقطع الشبكة.</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>فيلم</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>شريحة</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>مجهر</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>قلب رأسي</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>انعكاس</translation>
    </message>
    <message>
        <source> (HDMI 90</source>
        <translation> (HDMI 90</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source> (HDMI 270</source>
        <translation> (HDMI 270</translation>
    </message>
</context>
<context>
    <name>NV900SettingForm</name>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>قلب رأسي</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>انعكاس</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>فيلم</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>شريحة</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>مجهر</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>تكبير رقمي</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>تركيز تلقائي</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>Ellipse</source>
        <translation>قطع ناقص</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>إحضار إلى الأمام</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>إرسال إلى الخلف</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>تقديم خطوة</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>إرجاع خطوة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>رسم حر</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>سهم</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>قطع ناقص</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>إعدادات التعليقات</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>موجب وسالب</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>حفظ بتنسيق PDF</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>مستند (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>كتابة الملف</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>تعذر فتح الملف:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>تعذرت الكتابة في الملف:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>هل تريد بالتأكيد حذف الملف؟</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>الملف غير موجود.</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>تعذر حذف هذه الملفات:</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>لا توجد صورة بين الملفات المحددة.</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>يرجى التحقق من تثبيت برنامج بريد وإعداده بشكل صحيح.</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>تعذر فتح الصورة.</translation>
    </message>
</context>
<context>
    <name>PlaybackTBForm</name>
    <message>
        <source>Cloud</source>
        <translation>السحابة</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>الصفحة الأولى</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>الصفحة الأخيرة</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>حفظ بتنسيق PDF</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> انتقال إلى  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  صفحة ، </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>يجب أن تكون الصفحة 1.</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>يجب أن تكون الصفحة بين 1 و</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>يرجى التحقق من جهازك.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>تحديد مجلد</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>لا توجد مساحة كافية على القرص لحفظ الملف.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>تعذر حفظ الصورة!</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>يرجى إيقاف الفاصل الزمني أو التسجيل أو التجميد.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>هل تريد بالتأكيد حذف الملف؟</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>تعذر فتح الصورة.</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>لا يوجد برنامج مُعد لتشغيل هذا الفيديو.</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>يرجى حفظ الصورة باسم ينتهي بـ ‎.jpg أو ‎.jpeg.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>تعذر حذف الملف.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>صورة (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>هل تريد بالتأكيد إنهاء البرنامج؟ 
الفاصل الزمني أو التسجيل أو السحابة قيد التشغيل.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>فاصل زمني</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>يرجى إعادة تشغيل الجهاز لتطبيق الإعداد.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>إعدادات الكاميرا</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>المصباح</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>تسجيل فيديو</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>رسم حر</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>سهم</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>قطع ناقص</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>قناع</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>بقعة ضوء</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>مشاركة الصورة</translation>
    </message>
</context>
<context>
    <name>RTSPIPVer2Form</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>الاتصال بـ</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>اتصال يدوي بعنوان IP</translation>
    </message>
</context>
<context>
    <name>RTSPIPWirelessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>الاتصال بـ</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>يرجى التحقق من اتصال القاعدة اللاسلكية.</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>يرجى التحقق من كلمة المرور أو اتصال الشبكة.</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>270</source>
        <translation>270</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>قلب رأسي</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>انعكاس</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>هذا الكمبيوتر لا يدعم فك الترميز بالعتاد.
يرجى خفض دقة إخراج كاميرا المستندات.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] يرجى التحقق من أن برنامج تشغيل الصوت يعمل بشكل طبيعي.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>تم تخطي %1 صورة لأن الكمبيوتر لم يتمكن من المواكبة.
التسجيل في %2 محفوظ ويُعرض بالسرعة الحقيقية.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>توقف التسجيل مبكرًا: %1.</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>انقطعت الكاميرا</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>امتلأ القرص</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>المجلد %1 لم يعد موجودًا</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>تعذرت كتابة الملف (%1)</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>ما تم تسجيله حتى ذلك الحين محفوظ في %1.</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>كاميرا مستندات USB</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>كاميرا مستندات لاسلكية</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>خادم مشاركة الصور</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>إعدادات الكاميرا</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>إعدادات الكاميرا</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>تركيز تلقائي</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>تركيز تلقائي مستمر</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>التعريض التلقائي</translation>
    </message>
    <message>
        <source> On</source>
        <translation> تشغيل</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> إيقاف</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>توازن الأبيض التلقائي</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>صورة / نص</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> صورة</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> نص</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>   0 ° </source>
        <translation>   0 ° </translation>
    </message>
    <message>
        <source> 180 ° </source>
        <translation> 180 ° </translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> قلب رأسي</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> انعكاس</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>حجم الإخراج</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>تردد التيار</translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation> 50Hz</translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation> 60Hz</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>إصدار البرنامج الثابت:</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>إعادة ضبط المصنع</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>إعادة ضبط المصنع</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>معدل إطارات عالٍ</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>معدل إطارات متوسط</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>معدل إطارات منخفض</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>يرجى إعادة تشغيل RV-300 لتطبيق الإعداد.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>تعذر حفظ الإعدادات في %1</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>قلب رأسي</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>انعكاس</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>قلب رأسي</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>انعكاس</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>فيلم</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>شريحة</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>مجهر</translation>
    </message>
</context>
<context>
    <name>TimeLapseFieldRules</name>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>يجب أن يكون فاصل الالتقاط بين 1 و3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>يجب أن تكون مدة الالتقاط بين 1 و1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>يجب أن يكون عدد الإطارات بين 1 و1000.</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>يُسمح بالأحرف الإنجليزية والأرقام فقط.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>لا يمكن ترك فاصل الالتقاط فارغًا.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>لا يمكن ترك مدة الالتقاط فارغة.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>لا يمكن ترك عدد الإطارات فارغًا.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>يرجى اختيار وقت البدء مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>فاصل زمني</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>اختيار وقت البدء</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>إعدادات الفاصل الزمني</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>البدء في</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>فاصل الالتقاط</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>مدة الالتقاط</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>عدد الإطارات</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>إطارات</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>TxtInputDialog</source>
        <translation>TxtInputDialog</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
</context>
<context>
    <name>errorform</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>optionform_4k</name>
    <message>
        <source>optionform_4k</source>
        <translation>optionform_4k</translation>
    </message>
    <message>
        <source>FilePath</source>
        <translation>FilePath</translation>
    </message>
    <message>
        <source>File Directory :</source>
        <translation>مجلد الملفات:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>إعادة ضبط المصنع</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>تسجيل الصوت:</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>تمكين تسجيل الصوت</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>اللغة:</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>إعادة ضبط البرنامج:</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>مشاركة الصورة:</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>جودة الصورة</translation>
    </message>
    <message>
        <source>High</source>
        <translation>عالية</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفضة</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>Unicast/Multicast</source>
        <translation>بث أحادي/متعدد</translation>
    </message>
    <message>
        <source>Unicast</source>
        <translation>بث أحادي</translation>
    </message>
    <message>
        <source>Multicast</source>
        <translation>بث متعدد</translation>
    </message>
    <message>
        <source> Factory reset</source>
        <translation> إعادة ضبط المصنع</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> استعراض</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>الصوت:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] يرجى التحقق من أن برنامج تشغيل الصوت يعمل بشكل طبيعي.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>هل تريد بالتأكيد إعادة ضبط إعدادات المصنع؟</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>ستحتاج إلى إعادة تشغيل Kestrix 4K يدويًا.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>هل تريد إعادة تشغيل البرنامج لتطبيق التغييرات؟</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>الفاصل الزمني أو التسجيل أو السحابة قيد التشغيل. سيتم إنهاؤها قبل إغلاق البرنامج. هل تريد المتابعة؟</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>يرجى التحقق من الاتصال.</translation>
    </message>
</context>
</TS>
