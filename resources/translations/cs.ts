<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseCameraSettingForm</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrightnessForm</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureDiscard</name>
    <message>
        <source>It is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudForm</name>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameRateForm</name>
    <message>
        <source>StatusForm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IUrlOpener</name>
    <message>
        <source>No program is set up to open this link.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (HDMI 90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (HDMI 270</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NV900SettingForm</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaybackTBForm</name>
    <message>
        <source>Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RTSPIPVer2Form</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connect to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RTSPIPWirelessForm</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connect to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>270</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording was cut short: the camera was lost or the disk is full.
What was recorded up to then is kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   0 ° </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 180 ° </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeLapseFieldRules</name>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>TxtInputDialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>errorform</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>optionform_4k</name>
    <message>
        <source>optionform_4k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FilePath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Directory :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicast/Multicast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multicast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Factory reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
